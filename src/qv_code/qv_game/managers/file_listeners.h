#pragma once

/// What the file manager tells of its work, and to whom. All of it happens on the main thread. A listener may be
/// destroyed at any time, and hears only of the last thing that it asked for.

#include <string>

namespace Engine {
class Texture;
}

/// One download, or one texture load.
struct Request {
  std::string GetPath() const { return directory + fileName; }

  std::string url;        ///< For a texture, the path or URL by which it was asked for.
  std::string directory;  ///< Ends in a slash.
  std::string fileName;
};

class FileDownloadCompleteListener {
 public:
  virtual ~FileDownloadCompleteListener();
  virtual void onDownloadCompleted(Request* request) = 0;

  bool pending = false;
  bool succeeded = false;  ///< Of the last download that it was told about.
  std::string fileName;    ///< Of the file that it waits for.
};

class TextureLoadCompleteListener {
 public:
  virtual ~TextureLoadCompleteListener();
  /// The texture is null when the file could not be read.
  virtual void onTextureLoaded(Request* request, Engine::Texture* texture) = 0;

  bool pending = false;
  bool loaded = false;
  std::string path;
};
