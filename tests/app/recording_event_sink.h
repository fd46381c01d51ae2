// An event sink for tests of scene flow: keeps every event name the game logger sends, on a
// persistent object so that it survives the scene loads it watches.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_logger.h"
#include "platform/core/game_object.h"

namespace flow_test {

class RecordingEventSink : public salon::GameEventSink {
 public:
  void LogEvent(const std::string& name) override { events.push_back(name); }
  bool Has(const std::string& name) const {
    return std::find(events.begin(), events.end(), name) != events.end();
  }
  std::vector<std::string> events;

  static RecordingEventSink* Create() {
    auto* go = platform::GameObject::Create("EventSink");
    platform::DontDestroyOnLoad(go);
    return go->AddComponent<RecordingEventSink>();
  }
};

}  // namespace flow_test
