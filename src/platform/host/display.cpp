/*
 * Keeps the frame size and the callbacks that a window installs for web pages and alerts, with a
 * fallback where none is set.
 */
#include "platform/host/display.h"

#include <utility>

#include "platform/host/log.h"

namespace Host {
namespace {

PixelSize currentFrameSize{kDesignWidth, kDesignHeight};
std::function<bool(const std::string&)> urlOpener;
std::function<void(const std::string&)> alertBox;

}  // namespace

PixelSize frameSize() { return currentFrameSize; }

void setFrameSize(PixelSize size) { currentFrameSize = size; }

bool openUrl(const std::string& url) { return urlOpener && urlOpener(url); }

void setUrlOpener(std::function<bool(const std::string& url)> opener) { urlOpener = std::move(opener); }

void alert(const std::string& text) {
  // Logged before the box opens, since the box may hold this call up until it is closed.
  logError(text);
  if (alertBox) alertBox(text);
}

void setAlertBox(std::function<void(const std::string& text)> box) { alertBox = std::move(box); }

}  // namespace Host
