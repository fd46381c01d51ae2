// Small scene pieces shared by the physics tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace physics_test {

using namespace platform;

struct TriggerNote {
  std::string receiver;  // object that got the callback
  char kind;             // 'E'nter, 'S'tay, 'X' exit
  std::string other;     // object of the other collider
  float gap;             // centre distance at the time of the callback
};

// Writes every trigger callback of its object into a shared list.
class TriggerRecorder : public Component {
 public:
  explicit TriggerRecorder(std::vector<TriggerNote>* notes) : notes_(notes) {}
  void OnTriggerEnter2D(Collider2D* other) override { Note('E', other); }
  void OnTriggerStay2D(Collider2D* other) override { Note('S', other); }
  void OnTriggerExit2D(Collider2D* other) override { Note('X', other); }

 private:
  void Note(char kind, Collider2D* other) {
    Vector3 a = transform()->position(), b = other->transform()->position();
    notes_->push_back({name(), kind, other->name(), Vector2::Distance(a.xy(), b.xy())});
  }
  std::vector<TriggerNote>* notes_;
};

inline GameObject* MakeBox(const std::string& name, Vector2 pos, Vector2 size, bool trigger,
                           Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition({pos.x, pos.y, 0});
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

inline GameObject* MakeCircle(const std::string& name, Vector2 pos, float radius, bool trigger,
                              Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition({pos.x, pos.y, 0});
  auto* c = go->AddComponent<CircleCollider2D>();
  c->SetRadius(radius);
  c->SetIsTrigger(trigger);
  return go;
}

// The callbacks of one receiver as a string of kinds, e.g. "ESSSX".
inline std::string Kinds(const std::vector<TriggerNote>& notes, const std::string& receiver) {
  std::string s;
  for (auto& n : notes)
    if (n.receiver == receiver) s += n.kind;
  return s;
}

// Whether a string of kinds reads like `pattern`, made of letters each optionally followed by
// '+' (one or more), e.g. "ES+X": one enter, at least one stay, one exit.
inline bool Reads(const std::string& s, const std::string& pattern) {
  size_t i = 0;
  for (size_t p = 0; p < pattern.size(); ++p) {
    char c = pattern[p];
    bool many = p + 1 < pattern.size() && pattern[p + 1] == '+';
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    if (many) {
      while (i < s.size() && s[i] == c) ++i;
      ++p;
    }
  }
  return i == s.size();
}

}  // namespace physics_test
