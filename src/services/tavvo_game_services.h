// Starts remote configuration at launch: checks that the client can work as configured and, when
// it can, initialises the look-ups and starts the first fetch. Persistent singleton; it needs the
// Tavvo_FirebaseRemoteConfig of the same scene to have started up first.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace salon {

class Tavvo_GameServices : public platform::Component {
 public:
  // The client's dependency status values (0: available).
  static constexpr int kUnavailableOther = 7;

  static inline platform::Ref<Tavvo_GameServices> instance;

  int dependencyStatus = kUnavailableOther;
  bool firebaseInitialized = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int CheckDependencies() const;
  void Initialise();
  bool isPrimary_ = false;
};

}  // namespace salon
