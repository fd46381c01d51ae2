// A finger playing the room-cleaning game through the pointer, headless: it presses a tool where
// the game's camera shows it, carries it to a point (in one step, so it passes over nothing on
// the way) and lets go. Used over the stand-in salon and over the real cut scene.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/cleaning/clean.h"
#include "minigames/cleaning/clean_room_controller.h"
#include "minigames/cleaning/cleaning_score_manager.h"
#include "minigames/cleaning/del.h"
#include "minigames/cleaning/move_tool.h"
#include "minigames/cleaning/tool_mouse_drag.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "support/test_runtime.h"

namespace cleaning_test {

using namespace salon;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

class CleaningPlayer {
 public:
  explicit CleaningPlayer(testing_support::TestRuntime& rt) : rt_(rt) {}

  // The live game of the scene (a copy being unloaded does not count).
  static CleanRoomController* Game() {
    for (auto* game : platform::FindObjectsOfType<CleanRoomController>(false))
      if (!game->IsDestroyRequested() && game->gameObject()->scene() &&
          game->gameObject()->scene()->isLoaded())
        return game;
    return nullptr;
  }
  static CleaningScoreManager* Score() {
    for (auto* s : platform::FindObjectsOfType<CleaningScoreManager>(false))
      if (!s->IsDestroyRequested()) return s;
    return nullptr;
  }
  static ToolMouseDrag* Tool(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<ToolMouseDrag>() : nullptr;
  }
  // Spots of the room (smudges when `holding`, stains otherwise) still to clean.
  static std::vector<Clean*> Spots(bool holding) {
    std::vector<Clean*> out;
    for (auto* c : platform::FindObjectsOfType<Clean>(false))
      if (!c->IsDestroyRequested() && !c->cleaning() && c->requireHolding == holding)
        out.push_back(c);
    return out;
  }
  static std::vector<Del*> Clumps() {
    std::vector<Del*> out;
    for (auto* d : platform::FindObjectsOfType<Del>(false))
      if (!d->IsDestroyRequested()) out.push_back(d);
    return out;
  }
  static std::vector<MoveTool*> FloorTools() {
    std::vector<MoveTool*> out;
    for (auto* t : platform::FindObjectsOfType<MoveTool>(false)) out.push_back(t);
    return out;
  }
  static GameObject* OutlineOf(const std::string& toolName) {
    for (GameObject* o : GameObject::FindGameObjectsWithTag(MoveTool::kOutlineTag))
      if (o->name() == toolName) return o;
    return nullptr;
  }

  Vector2 Screen(Vector3 world) const {
    const Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // Finger down on the tool, then one frame.
  void Press(ToolMouseDrag* tool) {
    at_ = Screen(tool->transform()->position());
    rt_.PointerDown(at_);
    rt_.RunFrames(1);
  }
  // The held finger jumps to a world point; the tool follows on the next frame.
  void MoveTo(Vector3 world, int frames = 2) {
    at_ = Screen(world);
    rt_.PointerMove(at_);
    rt_.RunFrames(frames);
  }
  void Release() {
    rt_.PointerUp(at_);
    rt_.RunFrames(1);
  }

  // Holds the cloth on a smudge for `seconds`, then lets go.
  void Wipe(Clean* smudge, float seconds) {
    const Vector3 at = smudge->transform()->position();
    Press(Tool("Cloth"));
    MoveTo(at, 1);
    rt_.RunSeconds(seconds);
    Release();
  }
  void Spray(Clean* stain) {
    const Vector3 at = stain->transform()->position();
    Press(Tool(ToolMouseDrag::kSprayer));
    MoveTo(at, 2);
    Release();
  }
  // The vacuum's mouth over each clump in turn, the finger kept down.
  void Vacuum(const std::vector<Vector3>& clumps) {
    ToolMouseDrag* vacuum = Tool(ToolMouseDrag::kVacuum);
    Press(vacuum);
    MoveTo(vacuum->transform()->position(), 1);
    GameObject* mouth = vacuum->transform()->Find("Mouth")->gameObject();
    const Vector3 offset = mouth->transform()->position() - vacuum->transform()->position();
    for (const Vector3& c : clumps) MoveTo(c - offset, 2);
    Release();
  }
  void PutOn(MoveTool* tool, GameObject* outline) {
    Press(tool->GetComponent<ToolMouseDrag>());
    MoveTo(outline->transform()->position(), 2);
    Release();
  }

  // Everything in the room, one thing after another, until `stop` says so.
  void CleanEverything(const std::function<bool()>& stop) {
    for (MoveTool* t : FloorTools()) {
      if (stop()) return;
      PutOn(t, OutlineOf(t->toolName));
    }
    std::vector<Vector3> clumps;
    for (Del* d : Clumps()) clumps.push_back(d->transform()->position());
    if (!stop()) Vacuum(clumps);
    for (Clean* s : Spots(false)) {
      if (stop()) return;
      Spray(s);
    }
    rt_.RunSeconds(1.1f);  // the last stains count
    for (Clean* s : Spots(true)) {
      if (stop()) return;
      Wipe(s, Game()->cleanMirrorTime + 0.1f);
    }
  }

 private:
  testing_support::TestRuntime& rt_;
  Vector2 at_;
};

}  // namespace cleaning_test
