// The two lists of a description (see Describe.h), on their own for class templates that describe themselves in a
// header.
#pragma once

#include <type_traits>

#define SETTINGS(...) VOSK_EACH(VOSK_SETTING, __VA_ARGS__) static_assert(true)
#define HANDLERS(...) VOSK_EACH(VOSK_HANDLER, __VA_ARGS__) static_assert(true)

#define VOSK_SETTING(name) c.template Setting<&std::remove_reference_t<decltype(c)>::Type::name>(#name);
#define VOSK_HANDLER(name) c.Handler(#name, &std::remove_reference_t<decltype(c)>::Type::name);

// Applies `macro` to each of up to 40 arguments.
#define VOSK_EACH(macro, ...) VOSK_RESCAN3(VOSK_EACH_STEP(macro, __VA_ARGS__))
#define VOSK_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(VOSK_EACH_AGAIN VOSK_PARENS(macro, __VA_ARGS__))
#define VOSK_EACH_AGAIN() VOSK_EACH_STEP
#define VOSK_PARENS ()
#define VOSK_RESCAN3(...) VOSK_RESCAN2(VOSK_RESCAN2(VOSK_RESCAN2(__VA_ARGS__)))
#define VOSK_RESCAN2(...) VOSK_RESCAN1(VOSK_RESCAN1(VOSK_RESCAN1(__VA_ARGS__)))
#define VOSK_RESCAN1(...) VOSK_RESCAN(VOSK_RESCAN(VOSK_RESCAN(__VA_ARGS__)))
#define VOSK_RESCAN(...) __VA_ARGS__
