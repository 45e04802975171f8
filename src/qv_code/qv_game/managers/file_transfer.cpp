#include "qv_code/qv_game/managers/file_transfer.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kConnectSeconds = 10;
constexpr long kStalledBytesPerSecond = 1;
constexpr long kStalledSeconds = 5;
constexpr long kCheckHostName = 2;

/// A file of this transfer's own, which goes away unless it is kept.
class PartialFile {
 public:
  /// "pic.png.temp"; or "pic.png.1.temp" and so on, when another transfer has that name.
  explicit PartialFile(const std::string& finalPath) {
    int attempt = 0;
    do {
      m_path = finalPath + (attempt == 0 ? "" : "." + std::to_string(attempt)) + std::string(kPartialFileSuffix);
      m_file = std::fopen(m_path.c_str(), "wbx");
      ++attempt;
    } while (!m_file && errno == EEXIST);
  }
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;
  ~PartialFile() {
    if (!m_file) return;
    std::fclose(m_file);
    std::remove(m_path.c_str());
  }

  std::FILE* Get() const { return m_file; }

  /// Closing writes the last bytes, so that is where a full disk may show.
  bool KeepAs(const std::string& finalPath) {
    const bool isKept = std::fclose(m_file) == 0 && std::rename(m_path.c_str(), finalPath.c_str()) == 0;
    m_file = nullptr;
    if (!isKept) std::remove(m_path.c_str());
    return isKept;
  }

 private:
  std::string m_path;
  std::FILE* m_file = nullptr;
};

/// The library is loaded at the first transfer, and most runs have none. Linked in, it and the thirty that it needs
/// would cost every start 6 MB and a good part of its time.
struct CurlLibrary {
  template <class Function>
  Function Find(const char* name) const {
    return file ? reinterpret_cast<Function>(dlsym(file, name)) : nullptr;
  }

  void* file = dlopen("libcurl.so.4", RTLD_LAZY);

#define PUMO_CURL_FUNCTION(member, name) decltype(&name) member = Find<decltype(&name)>(#name)
  PUMO_CURL_FUNCTION(start, curl_global_init);
  PUMO_CURL_FUNCTION(open, curl_easy_init);
  PUMO_CURL_FUNCTION(close, curl_easy_cleanup);
  PUMO_CURL_FUNCTION(setOption, curl_easy_setopt);
  PUMO_CURL_FUNCTION(perform, curl_easy_perform);
  PUMO_CURL_FUNCTION(getInfo, curl_easy_getinfo);
  PUMO_CURL_FUNCTION(describe, curl_easy_strerror);
  PUMO_CURL_FUNCTION(appendLine, curl_slist_append);
  PUMO_CURL_FUNCTION(freeLines, curl_slist_free_all);
#undef PUMO_CURL_FUNCTION

  bool isReady = start && start(CURL_GLOBAL_DEFAULT) == CURLE_OK;
};

const CurlLibrary& Curl() {
  static const CurlLibrary library;
  return library;
}

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// Null without the library, of which nothing else may be called then.
Handle MakeHandle() { return {Curl().isReady ? Curl().open() : nullptr, Curl().close}; }

/// Called at least once a second. Anything but 0 aborts the transfer.
int DownloadProgressFunc(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<const std::atomic<bool>*>(cancelled);
}

/// Performs a request, unless one of its own settings has failed, with the checks and time limits that all have.
CURLcode Perform(CURL* curl, const std::string& url, std::initializer_list<CURLcode> ownSettings) {
  const std::initializer_list<CURLcode> commonSettings = {
      Curl().setOption(curl, CURLOPT_URL, url.c_str()),
      Curl().setOption(curl, CURLOPT_SSL_VERIFYPEER, 1L),
      Curl().setOption(curl, CURLOPT_SSL_VERIFYHOST, kCheckHostName),
      Curl().setOption(curl, CURLOPT_NOSIGNAL, 1L),
      Curl().setOption(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds),
      Curl().setOption(curl, CURLOPT_LOW_SPEED_LIMIT, kStalledBytesPerSecond),
      Curl().setOption(curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds),
  };
  for (const auto& settings : {ownSettings, commonSettings}) {
    for (const CURLcode result : settings) {
      if (result != CURLE_OK) return result;
    }
  }
  return Curl().perform(curl);
}

size_t writefunc(char* data, size_t size, size_t count, void* text) {
  static_cast<std::string*>(text)->append(data, size * count);
  return size * count;
}

CURLcode Fetch(CURL* curl, const std::string& url, std::FILE* file, const std::atomic<bool>& cancelled) {
  const std::initializer_list<CURLcode> settings = {
      Curl().setOption(curl, CURLOPT_WRITEDATA, file),
      Curl().setOption(curl, CURLOPT_FAILONERROR, 1L),
      Curl().setOption(curl, CURLOPT_FOLLOWLOCATION, 1L),
      Curl().setOption(curl, CURLOPT_MAXREDIRS, kMaxRedirects),
      Curl().setOption(curl, CURLOPT_PROTOCOLS_STR, kProtocols),
      Curl().setOption(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols),

      Curl().setOption(curl, CURLOPT_NOPROGRESS, 0L),
      Curl().setOption(curl, CURLOPT_XFERINFOFUNCTION, DownloadProgressFunc),
      Curl().setOption(curl, CURLOPT_XFERINFODATA, &cancelled),
  };
  const CURLcode result = Perform(curl, url, settings);

  // A redirect that leads nowhere is no error to the library, but its body is not the file.
  constexpr long kFirstRedirectStatus = 300;
  long status = 0;
  Curl().getInfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return result == CURLE_OK && status >= kFirstRedirectStatus ? CURLE_HTTP_RETURNED_ERROR : result;
}

TransferResult Failure(std::string error) { return {false, std::move(error)}; }

}  // namespace

TransferResult TransferFile(const std::string& url, const std::string& path, const std::atomic<bool>& cancelled) {
  const Handle curl = MakeHandle();
  if (!curl) return Failure("can not init curl");
  PartialFile file(path);
  if (const int reason = errno; !file.Get()) {
    return Failure("Can not create file " + path + ": errno " + std::to_string(reason));
  }

  const CURLcode result = Fetch(curl.get(), url, file.Get(), cancelled);
  if (cancelled) return {};
  if (result != CURLE_OK) {
    return Failure("Unable to download file: " + url + " - [curl error]" + Curl().describe(result));
  }
  if (!file.KeepAs(path)) return Failure("can not create file : " + path);
  return {true, {}};
}

PostResult PostSecurely(const std::string& url, const std::vector<std::string>& headers, const std::string& body,
                        const std::string& trustedCertificates) {
  const Handle curl = MakeHandle();
  if (!curl) return {CURLE_FAILED_INIT, {}};
  curl_slist* lines = nullptr;
  for (const std::string& header : headers) lines = Curl().appendLine(lines, header.c_str());

  PostResult result;
  const std::initializer_list<CURLcode> settings = {
      Curl().setOption(curl.get(), CURLOPT_PROTOCOLS_STR, "https"),
      Curl().setOption(curl.get(), CURLOPT_HTTPHEADER, lines),
      Curl().setOption(curl.get(), CURLOPT_POSTFIELDS, body.c_str()),
      Curl().setOption(curl.get(), CURLOPT_WRITEFUNCTION, writefunc),
      Curl().setOption(curl.get(), CURLOPT_WRITEDATA, &result.answer),
      trustedCertificates.empty() ? CURLE_OK
                                  : Curl().setOption(curl.get(), CURLOPT_CAINFO, trustedCertificates.c_str()),
  };
  result.errorCode = Perform(curl.get(), url, settings);
  Curl().freeLines(lines);
  return result;
}
