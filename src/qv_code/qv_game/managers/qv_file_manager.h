#pragma once

#include <list>
#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "framework/game/manager.h"
#include "framework/util/array.h"
#include "framework/util/string.h"
#include "qv_code/qv_game/managers/file_listeners.h"

struct TransferResult;

/// Below the writable directory.
inline constexpr const char* CONST_BASE_PIC_FOLDER = "fb_pic/";

enum class DownloadStart : int {
  NoUrl = -1,
  Pending = 0,         ///< The listener will be told, unless somebody else had asked for that URL already.
  AlreadyPresent = 1,  ///< The listener is not told.
};

/// Downloads other players' pictures in the background, three at a time, and loads textures without holding up a frame.
/// A file under its final name is always whole.
class qvFileManager : public Game::Manager {
  PUMO_CLASS(qvFileManager, Game::Manager);
  PUMO_SINGLETON(qvFileManager);

 public:
  qvFileManager();
  /// Cancels the downloads and waits for their threads. Nobody is told.
  ~qvFileManager() override;

  // Downloads, over http and https only.
  /// Into the picture folder, under `fileName` or else the URL's last part. The listener may be null.
  DownloadStart downloadFileFromUrlAsync(const std::string& url, FileDownloadCompleteListener* listener,
                                         const std::string& fileName = {});
  /// The listener of a running download hears that it failed; that of a waiting one hears nothing.
  void cancelDownloadFileFromUrlAsync(const std::string& url);
  /// Blocks. True also when there is nothing to fetch: no URL, or a file that is there already.
  static bool downloadFileFromUrl(const Util::String& url, const Util::String& folder);

  // Textures. The listener may be null.
  void loadTextureAsync(const std::string& path, TextureLoadCompleteListener* listener);
  /// Of a picture that has been downloaded.
  void loadTextureFromUrlAsync(const std::string& url, TextureLoadCompleteListener* listener);

  // An added listener hears of everybody's requests. A removed one hears of none, not even of its own.
  void addDownloadListener(FileDownloadCompleteListener* listener);
  void removeDownloadListener(FileDownloadCompleteListener* listener);
  void addLoadListener(TextureLoadCompleteListener* listener);
  void removeLoadListener(TextureLoadCompleteListener* listener);

  // Files and folders.
  /// Where the last part of a name or URL is kept, in a folder of the writable directory. Empty when that part is no
  /// name for a file, so that nothing ever leads out of the folder.
  static Util::String getFilePath(const Util::String& name, const Util::String& folder);
  /// Makes the folders that a file of that path needs.
  static bool createFullPath(const char* path);
  /// Empties a folder, whose path must end in a slash.
  static bool removeAllFiles(const Util::String& folderPath);

 private:
  struct Download;
  struct TextureLoad {
    Request request;
    TextureLoadCompleteListener* listener = nullptr;
  };
  using DownloadList = std::list<std::shared_ptr<Download>>;

  Download* findDownload(const std::string& url) const;
  void startWaitingDownloads();
  void startDownload(const std::shared_ptr<Download>& download);
  void completeDownload(const std::shared_ptr<Download>& download, const TransferResult& result);
  void forgetDownloadsOf(FileDownloadCompleteListener* listener);
  void startTextureLoad(const std::string& key, const std::string& path, TextureLoadCompleteListener* listener);
  void completeTextureLoad(std::list<TextureLoad>::iterator position, Engine::Texture* texture);
  void forgetTextureLoadsOf(TextureLoadCompleteListener* listener);

  DownloadList m_activeDownloads;
  DownloadList m_waitingDownloads;
  std::list<TextureLoad> m_textureLoads;
  Util::Array<FileDownloadCompleteListener*> m_downloadListeners;
  Util::Array<TextureLoadCompleteListener*> m_loadListeners;
};

inline qvFileManager& Downloads() { return *qvFileManager::Instance(); }
