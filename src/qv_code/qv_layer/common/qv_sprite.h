#pragma once

#include <string>

#include "framework/io/fixed_file.h"
#include "platform/engine/sprite.h"
#include "platform/layout/bindings.h"
#include "qv_code/qv_game/managers/file_listeners.h"

/// A sprite whose picture may not be there yet, such as another player's. It spins a placeholder while the picture is
/// downloaded and loaded, and then shows it at the size that it has in its layout. Only the picture that was asked for
/// last ever appears.
class qvSprite : public Engine::Sprite,
                 public Engine::LayoutTarget,
                 public FileDownloadCompleteListener,
                 public TextureLoadCompleteListener {
 public:
  static inline const IO::FixedFile kPlaceholder{IO::FixedFile::Picture, "ui_lobby/lobby_rank_defult_pic.png"};

  // Null when the matching init call fails.
  static qvSprite* create() { return Engine::create<qvSprite>(); }
  static qvSprite* create(const std::string& file);
  static qvSprite* createWithUrl(const std::string& url, const std::string& storedName = {});

  // True when the picture is shown or on its way.
  bool initWithFileAsync(const std::string& file);
  /// It is downloaded once, and kept under `storedName`, or else under the address's last part.
  bool initWithUrl(const std::string& url, const std::string& storedName = {});
  /// Back to the placeholder, at rest: for a row that is reused for somebody without a picture.
  void clearPicture();

  /// With a size of zero, pictures keep their own.
  void fitToSize(Engine::Size size);

  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void onEnter() override { fit(); }
  void onDownloadCompleted(Request* request) override;
  void onTextureLoaded(Request* request, Engine::Texture* texture) override;

 private:
  void stopWaiting();
  bool spinPlaceholder();
  bool show(Engine::Texture* texture);
  void fit();

  Engine::Size m_targetSize;
};
