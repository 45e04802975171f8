/*
 * Fetches files in worker threads, has the engine's cache load textures, and reports both to
 * listeners. A download request joins the waiting list, moves to the active one when a place is
 * free, and gets a thread; the result is posted to the main thread, where it leaves the list,
 * makes room for the next and is told first to whoever asked, then to the added listeners. Texture
 * loads take a similar path without the queue. The lists have no lock, so they belong to the main
 * thread. Listeners are held as plain pointers and leave the lists in their own destructors.
 */
#include "qv_code/qv_game/managers/qv_file_manager.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "framework/android/android_fs_wrapper.h"
#include "framework/io/log.h"
#include "platform/engine/texture_cache.h"
#include "platform/host/files.h"
#include "platform/host/main_thread.h"
#include "qv_code/qv_game/managers/file_transfer.h"

namespace {

using FileSystem = ANDROID_OS::AndroidFSWrapper;
using Util::String;

constexpr size_t kMaxActiveDownloads = 3;

/// Its file name is empty for a path without a folder.
Request prepareRequset(const std::string& url, const std::string& path) {
  const std::string directory = Host::directoryOf(path);
  return {url, directory, directory.empty() ? "" : path.substr(directory.size())};
}

bool CheckHasFile(const Request& request) {
  if (request.fileName.empty()) g_error("Invalid url or filename not exist error: %s", request.url.c_str());
  return !request.fileName.empty();
}

// The name is checked first, so a request without one makes no folder.
bool prepareDownload(const Request& request) {
  return CheckHasFile(request) && qvFileManager::createFullPath(request.GetPath().c_str());
}

// An added listener counts as pending for as long as it is in the list, so the mark is set even if
// it was there already.
template <class Listener>
void AddOnce(Util::Array<Listener*>& listeners, Listener* listener) {
  if (!listener) return;
  if (!listeners.Contains(listener)) listeners.Append(listener);
  listener->pending = true;
}

/// A listener may remove or destroy any other while it is being told.
template <class Listener, class Tell>
void TellEach(const Util::Array<Listener*>& listeners, Tell tell) {
  // The loop runs over a copy, so changes to the list do not disturb it. The live list is asked by
  // address alone, so a listener destroyed meanwhile is skipped without being touched. One added
  // meanwhile is not told this time.
  for (Listener* listener : Util::Array<Listener*>(listeners)) {
    if (listeners.Contains(listener)) tell(*listener);
  }
}

}  // namespace

// Takes the listener out of the list and out of its requests, so no pointer to it stays behind.
// The check is for a listener that outlives the manager.
FileDownloadCompleteListener::~FileDownloadCompleteListener() {
  if (qvFileManager* files = qvFileManager::Instance()) files->removeDownloadListener(this);
}

TextureLoadCompleteListener::~TextureLoadCompleteListener() {
  if (qvFileManager* files = qvFileManager::Instance()) files->removeLoadListener(this);
}

/// The worker has its own copies of the address and the path; all that it shares is the cancel mark.
struct qvFileManager::Download {
  // Destroying a thread that is still joinable would end the program. A download that never got a
  // thread has nothing to join. The worker keeps only a weak pointer to its download, so this
  // never runs on the thread it waits for.
  ~Download() {
    if (worker.joinable()) worker.join();
  }

  Request request;
  FileDownloadCompleteListener* listener = nullptr;
  std::atomic<bool> cancelled = false;
  std::thread worker;
};

PUMO_REGISTER(qvFileManager);

qvFileManager::qvFileManager() = default;

qvFileManager::~qvFileManager() {
  // All are marked before the first is waited for.
  for (const auto& download : m_activeDownloads) download->cancelled = true;
  m_activeDownloads.clear();
  // Outstanding callbacks hold `this` and a position in `m_textureLoads`, and both are about to
  // go.
  if (!m_textureLoads.empty()) Engine::TextureCache::instance().cancelAsync(this);
  for (FileDownloadCompleteListener* listener : m_downloadListeners) listener->pending = false;
  for (TextureLoadCompleteListener* listener : m_loadListeners) listener->pending = false;
}

DownloadStart qvFileManager::downloadFileFromUrlAsync(const std::string& url, FileDownloadCompleteListener* listener,
                                                      const std::string& fileName) {
  if (url.empty()) {
    g_error("url is empty.");
    return DownloadStart::NoUrl;
  }
  const Download* underWay = findDownload(url);
  // A listener follows one URL at a time: if it asks for A and then for B, A still downloads but
  // no longer reports to it. Asking for A twice keeps the first claim.
  if (!underWay || underWay->listener != listener) forgetDownloadsOf(listener);
  const std::string path = getFilePath(fileName.empty() ? url : fileName, CONST_BASE_PIC_FOLDER).Str();
  // An empty path is queued like any other, so the refusal reaches the listener through its
  // callback.
  if (!path.empty() && Host::fileExists(path)) return DownloadStart::AlreadyPresent;
  if (underWay) return DownloadStart::Pending;

  Download& download = *m_waitingDownloads.emplace_back(std::make_shared<Download>());
  download.request = prepareRequset(url, path);
  download.listener = listener;
  if (listener) {
    listener->pending = true;
    listener->fileName = download.request.fileName;
  }
  startWaitingDownloads();
  return DownloadStart::Pending;
}

qvFileManager::Download* qvFileManager::findDownload(const std::string& url) const {
  for (const DownloadList* list : {&m_activeDownloads, &m_waitingDownloads}) {
    for (const auto& download : *list) {
      // A cancelled download stays in the active list until its thread has reported, but counts as
      // absent here, so the URL can be asked for anew.
      if (download->request.url == url && !download->cancelled) return download.get();
    }
  }
  return nullptr;
}

void qvFileManager::startWaitingDownloads() {
  // Oldest first. With three active and two waiting nothing happens; when one of the three
  // completes, one of the two starts. A cancelled download keeps its place until it has reported.
  while (!m_waitingDownloads.empty() && m_activeDownloads.size() < kMaxActiveDownloads) {
    m_activeDownloads.splice(m_activeDownloads.end(), m_waitingDownloads, m_waitingDownloads.begin());
    startDownload(m_activeDownloads.back());
  }
}

void qvFileManager::startDownload(const std::shared_ptr<Download>& download) {
  // Downloads die with the manager, so a report that arrives after that finds nothing.
  const auto report = [this, weak = std::weak_ptr(download)](const TransferResult& result) {
    Host::postToMainThread([this, weak, result] {
      if (const auto finished = weak.lock()) completeDownload(finished, result);
    });
  };
  // A refused request posts an empty result, so it leaves the active list the same way as a
  // finished one.
  if (!prepareDownload(download->request)) return report({});
  // The reference to the cancel mark stays good because `~Download` joins the thread before the
  // members go.
  download->worker = std::thread([report, request = download->request, &cancelled = download->cancelled] {
    report(TransferFile(request.url, request.GetPath(), cancelled));
  });
}

void qvFileManager::completeDownload(const std::shared_ptr<Download>& download, const TransferResult& result) {
  Request& request = download->request;
  if (!result.error.empty()) g_error("%s", result.error.c_str());
  if (result.succeeded) g_dbgout("DownloadProgressFunc : download completed!!(%s)\n", request.url.c_str());
  // Off the list before anybody is told, so that a callback may ask for the same URL again and not
  // find it under way. The caller's pointer keeps the download alive until the end.
  m_activeDownloads.remove(download);
  startWaitingDownloads();

  const auto tell = [&](FileDownloadCompleteListener& listener) {
    listener.succeeded = result.succeeded;
    listener.onDownloadCompleted(&request);
  };
  if (FileDownloadCompleteListener* asker = download->listener) {
    // Set before the call, since the callback may start another download and become pending again.
    asker->pending = m_downloadListeners.Contains(asker);
    tell(*asker);
  }
  TellEach(m_downloadListeners, [&](FileDownloadCompleteListener& listener) {
    // Whoever asked has been told above. Only the address is compared, so that listener may be
    // gone by now.
    if (&listener != download->listener) tell(listener);
  });
}

void qvFileManager::cancelDownloadFileFromUrlAsync(const std::string& url) {
  Download* download = findDownload(url);
  if (!download) return;
  // For a running download this is all: it stays listed until its thread reports. Erasing it here
  // would make the main thread wait for that thread.
  download->cancelled = true;
  const auto waiting = std::find_if(m_waitingDownloads.begin(), m_waitingDownloads.end(),
                                    [&](const auto& each) { return each.get() == download; });
  if (waiting == m_waitingDownloads.end()) return;
  // No report will come for a waiting download, so the listener must not stay pending on it.
  forgetDownloadsOf(download->listener);
  m_waitingDownloads.erase(waiting);
}

bool qvFileManager::downloadFileFromUrl(const String& url, const String& folder) {
  if (url.IsEmpty()) return true;
  const std::string path = getFilePath(url, folder).Str();
  if (!prepareDownload(prepareRequset(url.Str(), path))) return false;
  if (Host::fileExists(path)) return true;

  // The last argument is a cancel mark that nobody can set.
  const TransferResult result = TransferFile(url.Str(), path, false);
  if (result.succeeded) {
    g_printf("download file from url %s to %s", url.AsCharPtr(), path.c_str());
  } else {
    g_error("error when download file from url : %s\n%s", url.AsCharPtr(), result.error.c_str());
  }
  return result.succeeded;
}

void qvFileManager::loadTextureAsync(const std::string& path, TextureLoadCompleteListener* listener) {
  startTextureLoad(path, path, listener);
}

// Looks under the URL's last part, so a picture that was downloaded under a different `fileName`
// is not found this way.
void qvFileManager::loadTextureFromUrlAsync(const std::string& url, TextureLoadCompleteListener* listener) {
  startTextureLoad(url, getFilePath(url, CONST_BASE_PIC_FOLDER).Str(), listener);
}

void qvFileManager::startTextureLoad(const std::string& key, const std::string& path,
                                     TextureLoadCompleteListener* listener) {
  forgetTextureLoadsOf(listener);
  if (listener) {
    listener->path = path;
    listener->pending = true;
    listener->loaded = false;
  }
  // Entered before the cache is asked, so the callback finds its entry however early it comes. A
  // position in a std::list stays valid while other entries come and go, which lets each callback
  // keep its own.
  const auto load = m_textureLoads.insert(m_textureLoads.end(), {prepareRequset(key, path), listener});
  // Without a file name the cache finds nothing, and says so to the listener like any other failure.
  const std::string file = CheckHasFile(load->request) ? path : "";
  Engine::TextureCache::instance().loadAsync(
      file, [this, load](Engine::Texture* texture) { completeTextureLoad(load, texture); }, this);
}

void qvFileManager::completeTextureLoad(std::list<TextureLoad>::iterator position, Engine::Texture* texture) {
  // Taken out of the list first, so that a listener may start another load from its callback.
  TextureLoad load = std::move(*position);
  m_textureLoads.erase(position);
  if (load.listener) {
    load.listener->pending = m_loadListeners.Contains(load.listener);
    load.listener->loaded = texture != nullptr;
    load.listener->onTextureLoaded(&load.request, texture);
  }
  TellEach(m_loadListeners, [&](TextureLoadCompleteListener& listener) {
    if (&listener != load.listener) listener.onTextureLoaded(&load.request, texture);
  });
}

void qvFileManager::addDownloadListener(FileDownloadCompleteListener* listener) {
  AddOnce(m_downloadListeners, listener);
}

void qvFileManager::removeDownloadListener(FileDownloadCompleteListener* listener) {
  m_downloadListeners.Erase(listener);
  forgetDownloadsOf(listener);
}

// Only the reports stop. The downloads go on, and their files can serve a later request. A
// listener that was also added stays pending, as it still hears of everybody's requests.
void qvFileManager::forgetDownloadsOf(FileDownloadCompleteListener* listener) {
  if (!listener) return;
  listener->pending = m_downloadListeners.Contains(listener);
  for (const DownloadList* list : {&m_activeDownloads, &m_waitingDownloads}) {
    for (const auto& download : *list) {
      if (download->listener == listener) download->listener = nullptr;
    }
  }
}

void qvFileManager::addLoadListener(TextureLoadCompleteListener* listener) { AddOnce(m_loadListeners, listener); }

void qvFileManager::removeLoadListener(TextureLoadCompleteListener* listener) {
  m_loadListeners.Erase(listener);
  forgetTextureLoadsOf(listener);
}

void qvFileManager::forgetTextureLoadsOf(TextureLoadCompleteListener* listener) {
  if (!listener) return;
  listener->pending = m_loadListeners.Contains(listener);
  for (TextureLoad& load : m_textureLoads) {
    if (load.listener == listener) load.listener = nullptr;
  }
}

String qvFileManager::getFilePath(const String& name, const String& folder) {
  std::string_view file = name;
  // With no slash found, npos + 1 wraps round to 0 and the whole name stays. "a/b/7.jpg" in
  // "fb_pic/" becomes "fb_pic/7.jpg" below the writable directory.
  file.remove_prefix(file.find_last_of("/\\") + 1);
  // Names with the partial-file suffix are refused, so that no finished file can pass for an
  // unfinished one.
  if (file.empty() || file == "." || file == ".." || file.ends_with(kPartialFileSuffix)) return {};
  return Host::writableDirectory() + folder + file;
}

bool qvFileManager::createFullPath(const char* path) {
  const std::string directory = Host::directoryOf(path);
  // A path without a folder needs none made.
  if (directory.empty() || Host::createDirectory(directory)) return true;
  g_error("can not create directory %s", directory.c_str());
  return false;
}

// Names are appended straight to the path, hence the slash. Files go first, then folders with all
// they hold. The first failure ends the work, and what was deleted before it stays deleted.
bool qvFileManager::removeAllFiles(const String& folderPath) {
  if (!folderPath.View().ends_with('/')) {
    g_error("qvFileManager::removeAllFiles - path must termniate with '/': %s\n", folderPath.AsCharPtr());
    return false;
  }
  for (const String& name : FileSystem::ListFiles(folderPath, "*")) {
    if (FileSystem::DeleteFile(folderPath + name)) continue;
    g_error("qvFileManager::removeAllFiles - delete file failed : %s\n", (folderPath + name).AsCharPtr());
    return false;
  }
  for (const String& name : FileSystem::ListDirectories(folderPath, "*")) {
    const String folder = folderPath + name;
    g_printf("Dir : %s/\n", folder.AsCharPtr());
    // Of a link to a folder, only the link goes.
    std::error_code error;
    // With an error code, a failure is reported here and not thrown.
    std::filesystem::remove_all(folder.Str(), error);
    if (!error) continue;
    g_error("qvFileManager::removeAllFiles - delete directory failed : %s\n", folder.AsCharPtr());
    return false;
  }
  return true;
}
