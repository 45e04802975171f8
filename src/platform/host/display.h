#pragma once

#include <functional>
#include <string>

/// What the game may know of, and ask of, the desktop that shows it.
namespace Host {

/// The design area in points. It is letterboxed into whatever the window measures.
constexpr int kDesignWidth = 1136;
constexpr int kDesignHeight = 640;

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

/// The size of the window's drawing area; that of the design area when there is no window.
PixelSize frameSize();
void setFrameSize(PixelSize size);

/// Shows a web page in the player's browser. Only a window installs an opener; without one this gives false.
bool openUrl(const std::string& url);
void setUrlOpener(std::function<bool(const std::string& url)> opener);

/// Logs an error that the player must know of. With a window it is shown in a box as well, since a game that was
/// started from a menu has no terminal, and this returns when the player has closed the box.
void alert(const std::string& text);
void setAlertBox(std::function<void(const std::string& text)> box);

}  // namespace Host
