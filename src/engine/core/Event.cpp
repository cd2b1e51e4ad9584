/*
 * Adding a listener replaces the shared list, while removal only empties the listener's owner,
 * which a firing checks before each call.
 */
#include "engine/core/Event.h"

namespace vosk {

void EventBase::Append(std::shared_ptr<Listener> listener) {
  auto next = std::make_shared<Listeners>();
  if (listeners) {
    // Listeners that were removed or whose owner is gone are left behind here, when the next one
    // is added.
    std::copy_if(listeners->begin(), listeners->end(), std::back_inserter(*next),
                 [](const auto& kept) { return kept->owner != nullptr; });
  }
  next->push_back(std::move(listener));
  listeners = std::move(next);
}

void EventBase::Drop(const Tracked* owner, const MethodKey& method) {
  if (!listeners) return;
  for (const auto& listener : *listeners) {
    if (listener->owner == owner && listener->method == method) listener->owner = nullptr;
  }
}

void EventBase::RemoveAll(const Tracked* owner) {
  if (!listeners) return;
  for (const auto& listener : *listeners) {
    if (listener->owner == owner) listener->owner = nullptr;
  }
}

void EventBase::Clear() {
  if (!listeners) return;
  // A firing may still hold this list, so the owners are emptied before it is let go.
  for (const auto& listener : *listeners) listener->owner = nullptr;
  listeners.reset();
}

bool EventBase::HasListeners() const {
  return listeners &&
         std::any_of(listeners->begin(), listeners->end(), [](const auto& each) { return each->owner != nullptr; });
}

}  // namespace vosk
