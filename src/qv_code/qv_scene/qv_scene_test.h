#pragma once

#include <string>

#include "qv_code/qv_scene/qv_scene_base.h"

/// A developer's bench, reached only by pumo-drive's `scene qvSceneTest`, after `login`. It shows nothing, and prints
/// the waves that the defence tables give. The other probes are there to be called while trying something out.
class qvSceneTest : public qvSceneBase {
  PUMO_CLASS(qvSceneTest, qvSceneBase);

 public:
  /// A hosted store of objects. Without a host, nothing is ever sent.
  struct Backend {
    /// From PUMO_BACKEND_HOST, PUMO_BACKEND_APP_ID and PUMO_BACKEND_REST_KEY.
    static Backend FromEnvironment();

    std::string host;
    std::string applicationId;
    std::string restKey;
    std::string trustedCertificates;  ///< A PEM file to check the host against. Empty for the system's.
  };

  struct HttpRequest : Engine::Ref {
    std::string tag;
  };

  struct HttpResponse {
    Engine::RefPtr<HttpRequest> request;
    long statusCode = 0;
    bool succeeded = false;
    std::string error;
    std::string body;
  };

  void OnEnter(const Util::String& from) override;
  /// Only the clock runs; the layers are not updated.
  void Update(float dt) override { ActionSceneBase::Update(dt); }

  // Probes that write to the log.
  static void TestChallengeModeSpawnData();
  /// Reports the rewards and spells that the stage and item tables name and that do not exist.
  static void TestCheckItem();
  /// Replaces the player record with a new one, and takes that through JSON and back.
  static void TestJson();
  /// Stores a sample score, and blocks until that is done.
  static void TestCurl(const Backend& backend = Backend::FromEnvironment());
  static void onHttpRequestCompleted(const HttpResponse* response);

  // Probes that put something on the screen.
  void TestClippingNode();
  void TestSS();

  // The account is local, so these two have no server to try.
  static void TestGUID() {}
  static void TestLogin() {}
};
