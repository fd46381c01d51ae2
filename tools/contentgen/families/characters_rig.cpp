// The characters' skeletons (bones, slots, skins, animations) and templates.
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "characters_art.h"

namespace contentgen::characters {

namespace {

using nlohmann::json;

// Rounds to two decimals, with halves going away from zero. It keeps binary noise from sums and
// differences out of the JSON: 0.45 + 0.32 is written as 0.77.
double Round2(double v) {
  return std::round(v * 100) / 100;
}

// Linear search that returns the first bone of that name, or nullptr if there is none. The pointer
// points into `bones`, so it is valid only while that vector lives and is not changed.
const Bone* FindBone(const std::vector<Bone>& bones, const std::string& name) {
  for (const Bone& b : bones) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

// ---- Animation helpers -----------------------------------------------------------------------

struct Key {
  double time;
  double a, b;  // rotate: a; translate / scale: a = x, b = y
};

// Keys are written in the order given and nothing here sorts them, so callers must list times in
// ascending order. The same holds for Pairs, Attach and EyeKeys.
json Rotate(std::initializer_list<std::pair<double, double>> keys) {
  json out = json::array();
  for (const auto& [t, v] : keys) out.push_back({{"time", t}, {"value", v}});
  return out;
}

// Shared by translate and scale, whose neutral values differ: 0, 0 for translate and 1, 1 for
// scale.
json Pairs(std::initializer_list<Key> keys) {
  json out = json::array();
  for (const Key& k : keys) out.push_back({{"time", k.time}, {"x", k.a}, {"y", k.b}});
  return out;
}

json Attach(std::initializer_list<std::pair<double, const char*>> keys) {
  json out = json::array();
  for (const auto& [t, name] : keys) out.push_back({{"time", t}, {"name", name}});
  return out;
}

// A blink starting at `t`: the lids close over 0.15 s and open a little faster.
void Blink(std::vector<std::pair<double, const char*>>& eyes, double t) {
  // Appends to the caller's list, so the caller puts an opening key before it and a closing key
  // after it. A blink at 0.05 gives keys at 0.05, 0.2, 0.3 and 0.37; whatever is added next must
  // start later than t + 0.32.
  eyes.push_back({t, "Eyes_Half"});
  eyes.push_back({t + 0.15, "Eyes_Closed"});
  eyes.push_back({t + 0.25, "Eyes_Half"});
  eyes.push_back({t + 0.32, "Eyes_Open"});
}

// Like Attach, but for lists assembled at run time. The times are rounded because Blink computes
// them by addition, whereas the times passed to Attach are literals.
json EyeKeys(const std::vector<std::pair<double, const char*>>& keys) {
  json out = json::array();
  for (const auto& [t, name] : keys) out.push_back({{"time", Round2(t)}, {"name", name}});
  return out;
}

// Fills in the tracks an animation leaves out, so the animations below spell out only the bones
// and timelines that differ from rest. The only thing it knows about the character is whether the
// forearm bones are keyed too.
class AnimationBuilder {
 public:
  explicit AnimationBuilder(bool male) : male_(male) {}

  // Every animation keys every moving bone and both face slots, so whatever played before
  // leaves nothing behind.
  json Build(double duration, json eyes, json mouth, std::map<std::string, json> bones) const {
    // Only names from Moving() reach the output. An entry in `bones` under any other name, such as
    // L_Forearm when male_ is false, is dropped without an error.
    const std::vector<std::string> moving = Moving();
    json bonesJson = json::object();
    for (const std::string& name : moving) {
      json timelines = json::object();
      auto it = bones.find(name);
      if (it != bones.end()) timelines = it->second;
      // A missing timeline becomes two rest keys, at 0 and at `duration`, which pin the bone for
      // the whole length. Timelines are filled one by one, so a Head that only rotates still gets
      // its translate and scale. Supplied timelines are taken as they are; their last key is not
      // checked against `duration`.
      if (!timelines.contains("rotate")) timelines["rotate"] = Rotate({{0, 0}, {duration, 0}});
      if (!timelines.contains("translate")) {
        timelines["translate"] = Pairs({{0, 0, 0}, {duration, 0, 0}});
      }
      // Rest for scale is 1, 1; zeros here would collapse the bone.
      if (!timelines.contains("scale")) timelines["scale"] = Pairs({{0, 1, 1}, {duration, 1, 1}});
      bonesJson[name] = timelines;
    }
    // nlohmann::json turns a brace list into an object only when each element is a pair that
    // starts with a string, so the doubled braces around "attachment" are what make it an object
    // and not a two-element array.
    return {{"slots", {{"Eyes", {{"attachment", eyes}}}, {"Mouth", {{"attachment", mouth}}}}},
            {"bones", bonesJson}};
  }

  std::vector<std::string> Moving() const {
    // A bone that a new animation moves has to be added here, or Build leaves it out.
    std::vector<std::string> names = {"Body", "Head", "Brows", "L_Arm", "R_Arm"};
    if (male_) {
      names.push_back("L_Forearm");
      names.push_back("R_Forearm");
    }
    return names;
  }

 private:
  bool male_;
};

// The look affects only the forearm tracks, through look.male; poses and timings are the same for
// all characters. Each name set here is repeated by hand in AnimationNames, so add, rename or
// remove in both places.
json Animations(const Look& look) {
  const AnimationBuilder a(look.male);
  json anims = json::object();

  // Blinks.
  {
    std::vector<std::pair<double, const char*>> e = {{0, "Eyes_Open"}};
    Blink(e, 0.05);
    e.push_back({0.6, "Eyes_Open"});
    // The empty map leaves all moving bones to Build's rest keys, so only the eyes change. The
    // single mouth key at 0 sets the smile from the start.
    anims["Blink_1"] = a.Build(0.6, EyeKeys(e), Attach({{0, "Mouth_Smile"}}), {});
  }
  {
    std::vector<std::pair<double, const char*>> e = {{0, "Eyes_Open"}};
    Blink(e, 0.05);
    // The second blink starts at 0.45, after the first has ended at 0.37, which keeps the keys in
    // order. It ends at 0.77, before the closing key at 0.9, and the head tilt peaks just as it
    // begins.
    Blink(e, 0.45);
    e.push_back({0.9, "Eyes_Open"});
    anims["Blink_2"] = a.Build(0.9, EyeKeys(e), Attach({{0, "Mouth_Smile"}}),
                               {{"Head", {{"rotate", Rotate({{0, 0}, {0.45, 3}, {0.9, 0}})}}}});
  }
  {
    std::vector<std::pair<double, const char*>> e = {{0, "Eyes_Open"}};
    // The blink runs from 0.3 to 0.62, inside the span from 0.3 to 0.8 in which the mouth is open
    // and the brows are raised by 6.
    Blink(e, 0.3);
    e.push_back({1.0, "Eyes_Open"});
    anims["Blink_3"] = a.Build(
        1.0, EyeKeys(e), Attach({{0, "Mouth_Smile"}, {0.3, "Mouth_Open"}, {0.8, "Mouth_Smile"}}),
        {{"Head", {{"rotate", Rotate({{0, 0}, {0.35, 5}, {0.75, 5}, {1.0, 0}})}}},
         {"Brows", {{"translate", Pairs({{0, 0, 0}, {0.3, 0, 6}, {0.8, 0, 6}, {1.0, 0, 0}})}}}});
  }
  // The wink is a single picture held from 0.12 to 0.7, so Blink is not used. Meanwhile the right
  // arm waves by going 40, 30, 40 before it returns to 0.
  anims["Blink_4"] = a.Build(
      1.0, Attach({{0, "Eyes_Open"}, {0.12, "Eyes_Wink"}, {0.7, "Eyes_Open"}, {1.0, "Eyes_Open"}}),
      Attach({{0, "Mouth_Smile"}, {0.12, "Mouth_Open"}, {0.7, "Mouth_Smile"}}),
      {{"Head",
        {{"rotate", Rotate({{0, 0}, {0.2, -7}, {0.6, -7}, {1.0, 0}})},
         {"scale", Pairs({{0, 1, 1}, {0.12, 1.04, 0.97}, {0.3, 1, 1}, {1.0, 1, 1}})}}},
       {"R_Arm",
        {{"rotate", Rotate({{0, 0}, {0.25, 40}, {0.4, 30}, {0.55, 40}, {0.9, 0}, {1.0, 0}})}}}});

  // Happy wiggles.
  anims["Climax_1"] = a.Build(
      1.0, Attach({{0, "Eyes_Happy"}, {0.9, "Eyes_Open"}, {1.0, "Eyes_Open"}}),
      Attach({{0, "Mouth_Grin"}, {0.9, "Mouth_Smile"}}),
      {{"Head",
        {{"rotate", Rotate({{0, 0}, {0.2, 8}, {0.4, -8}, {0.6, 7}, {0.8, -4}, {1.0, 0}})},
         {"scale",
          Pairs({{0, 1, 1}, {0.1, 1.06, 0.95}, {0.3, 0.97, 1.04}, {0.5, 1, 1}, {1.0, 1, 1}})}}},
       {"Body",
        {{"translate",
          Pairs({{0, 0, 0}, {0.2, 0, 10}, {0.4, 0, 0}, {0.6, 0, 10}, {0.8, 0, 0}, {1.0, 0, 0}})},
         {"scale",
          Pairs({{0, 1, 1}, {0.4, 1.03, 0.97}, {0.5, 1, 1}, {0.8, 1.03, 0.97}, {1.0, 1, 1}})}}},
       {"L_Arm",
        {{"rotate", Rotate({{0, 0}, {0.2, -55}, {0.4, -35}, {0.6, -55}, {0.8, -20}, {1.0, 0}})}}},
       {"R_Arm",
        {{"rotate", Rotate({{0, 0}, {0.2, 35}, {0.4, 55}, {0.6, 35}, {0.8, 20}, {1.0, 0}})}}}});
  // A jump: crouch to -10 at 0.2, peak at 28 at 0.45, land at 0.7 and dip to -6 at 0.8. Scale
  // works in opposite pairs, wide and low in the crouch (1.07, 0.93), narrow and tall near the top
  // (0.96, 1.05). The arms mirror each other, so their angles have opposite signs.
  anims["Climax_2"] = a.Build(
      1.2, Attach({{0, "Eyes_Happy"}, {1.05, "Eyes_Open"}, {1.2, "Eyes_Open"}}),
      Attach({{0, "Mouth_Open"}, {0.3, "Mouth_Grin"}, {1.05, "Mouth_Smile"}}),
      {{"Body",
        {{"translate", Pairs({{0, 0, 0},
                              {0.2, 0, -10},
                              {0.45, 0, 28},
                              {0.7, 0, 0},
                              {0.8, 0, -6},
                              {1.0, 0, 0},
                              {1.2, 0, 0}})},
         {"scale", Pairs({{0, 1, 1},
                          {0.2, 1.07, 0.93},
                          {0.4, 0.96, 1.05},
                          {0.7, 1.06, 0.94},
                          {0.85, 1, 1},
                          {1.2, 1, 1}})}}},
       {"Head",
        {{"scale", Pairs({{0, 1, 1},
                          {0.2, 1.05, 0.95},
                          {0.45, 0.96, 1.05},
                          {0.72, 1.06, 0.94},
                          {0.9, 1, 1},
                          {1.2, 1, 1}})},
         {"rotate", Rotate({{0, 0}, {0.45, -4}, {0.9, 3}, {1.2, 0}})}}},
       {"L_Arm",
        {{"rotate", Rotate({{0, 0}, {0.2, -20}, {0.45, -130}, {0.75, -60}, {1.1, 0}, {1.2, 0}})}}},
       {"R_Arm",
        {{"rotate", Rotate({{0, 0}, {0.2, 20}, {0.45, 130}, {0.75, 60}, {1.1, 0}, {1.2, 0}})}}}});
  // A sway in which body and head turn against each other: 5 against -8 at 0.22, then -5 against 8
  // at 0.45. The arms take turns on the same beats, the left at -40 while the right is at 10, then
  // -10 and 40.
  anims["Climax_3"] = a.Build(
      0.9, Attach({{0, "Eyes_Happy"}, {0.8, "Eyes_Open"}, {0.9, "Eyes_Open"}}),
      Attach({{0, "Mouth_Open"}, {0.8, "Mouth_Smile"}}),
      {{"Body",
        {{"rotate", Rotate({{0, 0}, {0.22, 5}, {0.45, -5}, {0.68, 4}, {0.9, 0}})},
         {"translate", Pairs({{0, 0, 0}, {0.22, 0, 6}, {0.45, 0, 0}, {0.68, 0, 6}, {0.9, 0, 0}})}}},
       {"Head",
        {{"rotate", Rotate({{0, 0}, {0.22, -8}, {0.45, 8}, {0.68, -6}, {0.9, 0}})},
         {"scale", Pairs({{0, 1, 1},
                          {0.22, 1.03, 0.97},
                          {0.45, 0.98, 1.03},
                          {0.68, 1.03, 0.97},
                          {0.9, 1, 1}})}}},
       {"L_Arm", {{"rotate", Rotate({{0, 0}, {0.22, -40}, {0.45, -10}, {0.68, -40}, {0.9, 0}})}}},
       {"R_Arm", {{"rotate", Rotate({{0, 0}, {0.22, 10}, {0.45, 40}, {0.68, 10}, {0.9, 0}})}}}});

  // Surprised looks: stretch up on the surprise, squash as it lands.
  anims["Wow_1"] = a.Build(
      0.8, Attach({{0, "Eyes_Wide"}, {0.65, "Eyes_Open"}, {0.8, "Eyes_Open"}}),
      Attach({{0, "Mouth_O"}, {0.65, "Mouth_Smile"}}),
      {{"Head",
        {{"scale", Pairs({{0, 1, 1},
                          {0.1, 0.94, 1.09},
                          {0.25, 1.06, 0.95},
                          {0.42, 0.99, 1.01},
                          {0.55, 1, 1},
                          {0.8, 1, 1}})}}},
       {"Brows",
        {{"translate",
          Pairs({{0, 0, 0}, {0.1, 0, 16}, {0.55, 0, 12}, {0.75, 0, 0}, {0.8, 0, 0}})}}},
       {"Body", {{"translate", Pairs({{0, 0, 0}, {0.1, 0, 8}, {0.25, 0, 0}, {0.8, 0, 0}})}}}});
  // Two phases that change over at 0.45, when the eyes and mouth go from surprise to joy. The
  // head's rotate key of 0 at 0.45 holds it straight until then; without it the turn towards 6
  // would begin at time 0.
  anims["Wow_2"] = a.Build(
      1.0, Attach({{0, "Eyes_Wide"}, {0.45, "Eyes_Happy"}, {0.9, "Eyes_Open"}, {1.0, "Eyes_Open"}}),
      Attach({{0, "Mouth_O"}, {0.45, "Mouth_Grin"}, {0.9, "Mouth_Smile"}}),
      {{"Head",
        {{"scale",
          Pairs({{0, 1, 1}, {0.1, 0.93, 1.1}, {0.25, 1.07, 0.94}, {0.4, 1, 1}, {1.0, 1, 1}})},
         {"rotate", Rotate({{0, 0}, {0.45, 0}, {0.6, 6}, {0.8, -4}, {1.0, 0}})}}},
       {"Brows",
        {{"translate", Pairs({{0, 0, 0}, {0.1, 0, 16}, {0.45, 0, 8}, {0.8, 0, 0}, {1.0, 0, 0}})}}},
       {"L_Arm", {{"rotate", Rotate({{0, 0}, {0.12, -70}, {0.45, -50}, {0.8, -20}, {1.0, 0}})}}},
       {"R_Arm", {{"rotate", Rotate({{0, 0}, {0.12, 70}, {0.45, 50}, {0.8, 20}, {1.0, 0}})}}}});
  {
    std::vector<std::pair<double, const char*>> e = {{0, "Eyes_Wide"}, {0.75, "Eyes_Open"}};
    // The eyes are back to Eyes_Open at 0.75, so the blink starts from open lids. It ends at 1.17,
    // just before the closing key at 1.2.
    Blink(e, 0.85);
    e.push_back({1.2, "Eyes_Open"});
    anims["Wow_3"] = a.Build(
        1.2, EyeKeys(e), Attach({{0, "Mouth_O"}, {0.75, "Mouth_Smile"}}),
        {{"Head",
          {{"scale",
            Pairs({{0, 1, 1}, {0.12, 0.95, 1.08}, {0.3, 1.05, 0.96}, {0.5, 1, 1}, {1.2, 1, 1}})},
           {"rotate", Rotate({{0, 0}, {0.15, 7}, {0.7, 5}, {1.0, 0}, {1.2, 0}})},
           {"translate",
            Pairs({{0, 0, 0}, {0.15, -4, 4}, {0.7, -4, 4}, {1.0, 0, 0}, {1.2, 0, 0}})}}},
         {"Brows",
          {{"translate",
            Pairs({{0, 0, 0}, {0.12, 0, 14}, {0.7, 0, 10}, {0.95, 0, 0}, {1.2, 0, 0}})}}},
         {"Body", {{"rotate", Rotate({{0, 0}, {0.15, 3}, {0.7, 2}, {1.0, 0}, {1.2, 0}})}}}});
  }

  // Idles: gentle breathing loops whose last key matches the first.
  {
    std::vector<std::pair<double, const char*>> e = {{0, "Eyes_Open"}};
    // The blink ends at 1.92, well inside the 2.4 s loop, so the eyes are open on both sides of
    // the seam.
    Blink(e, 1.6);
    e.push_back({2.4, "Eyes_Open"});
    anims["Idle_1"] =
        a.Build(2.4, EyeKeys(e), Attach({{0, "Mouth_Smile"}}),
                {{"Body", {{"scale", Pairs({{0, 1, 1}, {1.2, 1.012, 1.022}, {2.4, 1, 1}})}}},
                 {"Head",
                  {{"translate", Pairs({{0, 0, 0}, {1.2, 0, 4}, {2.4, 0, 0}})},
                   {"rotate", Rotate({{0, 0}, {1.2, 1.5}, {2.4, 0}})}}},
                 {"L_Arm", {{"rotate", Rotate({{0, 0}, {1.2, -3}, {2.4, 0}})}}},
                 {"R_Arm", {{"rotate", Rotate({{0, 0}, {1.2, 3}, {2.4, 0}})}}}});
  }
  {
    std::vector<std::pair<double, const char*>> e = {{0, "Eyes_Open"}};
    Blink(e, 2.2);
    e.push_back({3.0, "Eyes_Open"});
    // One breath per loop, fullest at 1.5, while the head swings to both sides, 3.5 at 0.75 and
    // -3.5 at 2.25, and passes through 0 at the height of the breath.
    anims["Idle_2"] = a.Build(
        3.0, EyeKeys(e), Attach({{0, "Mouth_Smile"}}),
        {{"Body", {{"scale", Pairs({{0, 1, 1}, {1.5, 1.012, 1.022}, {3.0, 1, 1}})}}},
         {"Head", {{"rotate", Rotate({{0, 0}, {0.75, 3.5}, {1.5, 0}, {2.25, -3.5}, {3.0, 0}})}}},
         {"L_Arm", {{"rotate", Rotate({{0, 0}, {1.5, -4}, {3.0, 0}})}}},
         {"R_Arm", {{"rotate", Rotate({{0, 0}, {1.5, 4}, {3.0, 0}})}}}});
  }
  {
    std::vector<std::pair<double, const char*>> e = {{0, "Eyes_Open"}};
    Blink(e, 0.6);
    e.push_back({2.0, "Eyes_Open"});
    // The arms swing past rest to the other side, the left from -5 at 0.5 to 2 at 1.5, with the
    // right as its mirror image, so they are out of step with the body, which peaks at 1.0.
    anims["Idle_3"] =
        a.Build(2.0, EyeKeys(e), Attach({{0, "Mouth_Smile"}}),
                {{"Body",
                  {{"translate", Pairs({{0, 0, 0}, {1.0, 0, 5}, {2.0, 0, 0}})},
                   {"scale", Pairs({{0, 1, 1}, {1.0, 1.01, 1.015}, {2.0, 1, 1}})}}},
                 {"Head", {{"rotate", Rotate({{0, 0}, {1.0, -2}, {2.0, 0}})}}},
                 {"L_Arm", {{"rotate", Rotate({{0, 0}, {0.5, -5}, {1.5, 2}, {2.0, 0}})}}},
                 {"R_Arm", {{"rotate", Rotate({{0, 0}, {0.5, 5}, {1.5, -2}, {2.0, 0}})}}}});
  }
  return anims;
}

}  // namespace

// Must hold exactly the keys that Animations sets. The order is alphabetical, which is also how
// nlohmann::json orders the keys of an object.
std::vector<std::string> AnimationNames() {
  return {"Blink_1", "Blink_2", "Blink_3", "Blink_4", "Climax_1", "Climax_2", "Climax_3",
          "Idle_1",  "Idle_2",  "Idle_3",  "Wow_1",   "Wow_2",    "Wow_3"};
}

// Turns the bone, slot and piece lists of a look into one skeleton document. Bones and pieces come
// with positions in one shared space; the document wants each relative to its parent bone, or to
// the bone of its slot, with y pointing the other way.
json SkeletonJson(const Look& look) {
  const std::vector<Bone> bones = Bones(look);
  json j;
  j["skeleton"] = {{"name", look.id}, {"width", 600}, {"height", 940}};
  json bonesJson = json::array();
  for (const Bone& b : bones) {
    json bone = {{"name", b.name}};
    // A bone without a parent is written by name alone, so its own position and rotation do not
    // appear in the output; its position still counts as the origin for its children.
    if (!b.parent.empty()) {
      const Bone* parent = FindBone(bones, b.parent);
      bone["parent"] = b.parent;
      bone["x"] = Round2(b.x - parent->x);
      // Subtract first, then flip the sign: a bone at y = 300 under a parent at y = 500 gets y =
      // 200.
      bone["y"] = Round2(-(b.y - parent->y));
      if (b.rotation != 0) bone["rotation"] = b.rotation;
    }
    bonesJson.push_back(bone);
  }
  j["bones"] = bonesJson;
  const std::vector<Slot> slots = Slots(look);
  json slotsJson = json::array();
  for (const Slot& s : slots) {
    json slot = {{"name", s.name}, {"bone", s.bone}, {"attachment", s.attachment}};
    if (!s.color.empty()) slot["color"] = s.color;
    slotsJson.push_back(std::move(slot));
  }
  j["slots"] = slotsJson;
  json attachments = json::object();
  // A piece knows only its slot, so its bone is found through the slot list. If two slots share a
  // name, the last one decides.
  for (const Piece& p : Pieces(look)) {
    std::string boneName;
    for (const Slot& s : slots) {
      if (s.name == p.slot) boneName = s.bone;
    }
    const Bone* bone = FindBone(bones, boneName);
    // Reached when no slot matches, which leaves boneName empty, and also when the slot names a
    // bone that is not in the list. Either way the exception abandons the whole skeleton.
    if (!bone) throw std::runtime_error(look.id + ": picture " + p.attachment + " has no slot");
    // The first piece of a slot creates that slot's object, and later ones join it. Two pieces
    // with the same slot and attachment name would leave only the second.
    attachments[p.slot][p.attachment] = {{"type", "region"},
                                         {"path", PiecePath(look, p.attachment)},
                                         {"x", Round2(p.cx - bone->x)},
                                         {"y", Round2(-(p.cy - bone->y))},
                                         {"width", p.width},
                                         {"height", p.height}};
  }
  j["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
  j["animations"] = Animations(look);
  return j;
}

// Describes a look for use beside its skeleton: paths, colours, hair anchors and the face circle.
// Lengths are converted from pixels to units, and points are given twice, once in the shared space
// and once relative to the Head bone, so they can follow the head as it moves.
json TemplateJson(const Look& look) {
  const std::vector<Bone> bones = Bones(look);
  const Bone* head = FindBone(bones, "Head");
  // Rounds after the division and to four decimals, finer than Round2, since the result is in
  // units and not in pixels: 0.12346 becomes 0.1235.
  auto unitsPrecise = [](double px) { return std::round(px / kPixelsPerUnit * 10000) / 10000; };
  json anchors = json::array();
  const std::vector<Anchor> list = HairAnchors(look);
  for (size_t i = 0; i < list.size(); ++i) {
    const Anchor& a = list[i];
    char name[32];
    // Names follow the position in the list, HairPos_00, HairPos_01 and so on, so reordering
    // HairAnchors renames the anchors. The buffer has room for the 8-letter prefix and even a
    // 20-digit index.
    std::snprintf(name, sizeof name, "HairPos_%02zu", i);
    anchors.push_back({{"name", name},
                       {"x", unitsPrecise(a.x)},
                       {"y", unitsPrecise(-a.y)},
                       {"back", a.back},
                       {"bone", "Head"},
                       {"boneX", unitsPrecise(a.x - head->x)},
                       {"boneY", unitsPrecise(-(a.y - head->y))}});
  }
  const FaceCircle c = FaceCircleOf(look);
  json j;
  j["id"] = look.id;
  j["male"] = look.male;
  j["skeleton"] = SkeletonPath(look);
  j["portrait"] = PortraitPath(look);
  j["skinTone"] = look.skin;
  j["eyeColor"] = look.eye;
  j["defaultHairColor"] = look.hair;
  j["scalpCapColor"] = look.cap;
  // Both counts come from outside the anchor list, so a change to what HairAnchors returns must
  // keep look.frontAnchors and kBackAnchors in step with it.
  j["frontAnchorCount"] = look.frontAnchors;
  j["backAnchorCount"] = kBackAnchors;
  j["hairAnchors"] = anchors;
  // The centre is treated like an anchor, with y flipped in both spaces. The radii are lengths, so
  // they are only scaled.
  j["faceCircle"] = {{"x", unitsPrecise(c.x)},
                     {"y", unitsPrecise(-c.y)},
                     {"hardRadius", unitsPrecise(c.hardRadius)},
                     {"softRadius", unitsPrecise(c.softRadius)},
                     {"bone", "Head"},
                     {"boneX", unitsPrecise(c.x - head->x)},
                     {"boneY", unitsPrecise(-(c.y - head->y))}};
  return j;
}

}  // namespace contentgen::characters
