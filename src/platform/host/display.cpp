#include "platform/host/display.h"

#include <utility>

namespace Host {
namespace {

PixelSize currentFrameSize{kDesignWidth, kDesignHeight};
std::function<bool(const std::string&)> urlOpener;

}  // namespace

PixelSize frameSize() { return currentFrameSize; }

void setFrameSize(PixelSize size) { currentFrameSize = size; }

bool openUrl(const std::string& url) { return urlOpener && urlOpener(url); }

void setUrlOpener(std::function<bool(const std::string& url)> opener) { urlOpener = std::move(opener); }

}  // namespace Host
