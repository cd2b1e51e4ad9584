/*
 * Copies the text through the platform's device, then has the sheets, if there are any, show
 * whether the copy worked.
 */
#include "platform/desktop/ClipboardSharing.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Sheets.h"

namespace vosk {

void ClipboardSharing::Share(const std::string& title, const std::string& text) {
  const bool copied = Platform::Get().device->CopyText(text);
  if (Sheets* sheets = Platform::Get().sheets) sheets->ShowShared(title, text, copied);
}

}  // namespace vosk
