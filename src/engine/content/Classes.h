// Lookups among the described components and records.
#pragma once

#include <string_view>

#include "engine/content/Describe.h"

namespace vosk::describe {

// Each is null when there is no such thing. Settings and handlers are looked for in the bases too.
const Class* FindComponentClass(std::string_view name);
const Field* FindField(const Class& type, std::string_view name);
const Method* FindMethod(const Class& type, std::string_view name);

// A bare component of that class, to ask about its type.
Component& SampleOf(const Class& type);
// Prepares every entry of a map of settings for a component or record of that class.
Loader PrepareSettings(const Class& type, const Node& settings, const Scope& scope);

}  // namespace vosk::describe
