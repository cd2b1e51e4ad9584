// Shares a text by putting it on the clipboard, and says so.
#pragma once

#include "platform/Sharing.h"

namespace vosk {

class ClipboardSharing final : public Sharing {
 public:
  void Share(const std::string& title, const std::string& text) override;
};

}  // namespace vosk
