/*
 * Connects the engine's callbacks to a single game application object. Launching checks the
 * assets, installs the activity and its result handler, then creates and opens the application.
 * Frames, pauses and scene queries are passed on only when that object exists, since a launch can
 * stop before creating it. The end closes the application before the handler and the activity are
 * taken away.
 */
#include "qv_code/engine_app_host.h"

#include "framework/core/memory_tracker.h"
#include "framework/io/fixed_file.h"
#include "platform/engine/director.h"
#include "platform/host/desktop_activity.h"
#include "platform/host/display.h"
#include "platform/host/files.h"
#include "platform/host/log.h"
#include "qv_code/engine_game_application.h"
#include "qv_code/native_sdk_result.h"

namespace {

bool HasAssets() {
  if (!Host::assetRoot().empty()) return true;
  Host::alert("Pumo cannot start without its data, which belongs in the folder \"assets\" beside the program.");
  return false;
}

bool CanBePlayed(const EngineGameApplication& application) {
  const Util::Array<Util::String> unreadable = application.GetUnreadableFiles();
  // Each file is logged by name, while the player gets one message for all of them.
  for (const Util::String& file : unreadable) Host::logFileError(file, "missing or damaged");
  // Readable files are not enough: without a current scene there would be nothing to run.
  if (unreadable.IsEmpty() && application.GetCurrentSceneClass()) return true;
  Host::alert("Pumo cannot start, because files in " + Host::assetRoot() + " are missing or damaged.");
  return false;
}

void WarnIfNothingCanBeSaved() {
  const std::string directory = Host::writableDirectory();
  // A directory that cannot be written to brings a warning and does not stop the launch.
  if (Host::isWritable(directory)) return;
  Host::alert("Pumo cannot write to " + directory + "\nYou can play, but your progress will not be saved.");
}

const IO::FixedFile kWindowIcon{IO::FixedFile::File, "app_icon.png"};

}  // namespace

EngineAppHost::EngineAppHost() = default;
// Defined here because the header only declares EngineGameApplication, and unique_ptr needs the
// complete type to delete it.
EngineAppHost::~EngineAppHost() = default;

Engine::SurfaceSettings EngineAppHost::getSurfaceSettings() const {
  return {.name = "re_duzovov_i312", .windowClass = "pumo", .title = "Pumo", .icon = kWindowIcon.Name()};
}

bool EngineAppHost::onLaunch() {
  if (!HasAssets()) return false;
  WarnIfNothingCanBeSaved();
  MemoryTracker::DeleteStaleLog();
  Host::setActivity(std::make_unique<Host::DesktopActivity>());
  Host::setActivityResultHandler([](const Host::ActivityResult& answer) {
    NativeSDKResult(answer.code, answer.result, answer.message, answer.payload);
  });
  m_application = std::make_unique<EngineGameApplication>();
  // The check asks for the current scene, so it follows Open, and is skipped when Open fails.
  return m_application->Open() && CanBePlayed(*m_application);
}

void EngineAppHost::onEnterBackground() {
  Engine::Director::instance().stopAnimation();
  if (m_application) m_application->OnEnterBackground();
}

void EngineAppHost::onEnterForeground() {
  Engine::Director::instance().startAnimation();
  if (m_application) m_application->OnEnterForeground();
}

bool EngineAppHost::isSceneChangeQueued() const { return m_application && m_application->IsSceneChangePending(); }

void EngineAppHost::OnFrame() {
  if (m_application) m_application->OnFrame();
}

void EngineAppHost::OnEnd() {
  // The application closes first, while the activity and its handler are still in place for
  // anything it does on the way out.
  if (m_application) m_application->Close();
  Host::setActivityResultHandler(nullptr);
  Host::setActivity(nullptr);
}
