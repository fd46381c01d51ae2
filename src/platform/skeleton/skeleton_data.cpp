/*
 * Reads skeleton JSON into the shared data that poses and animations are built from, and caches it
 * by file. Load finds the file and hands its text to Parse, which runs the readers in turn; each
 * resolves names to indices in the lists filled before it. A reader that meets broken data throws,
 * and Parse turns that into one logged error and a null result, so callers never get half-read
 * data. Unknown timelines, curves and attachment types only cause a warning.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Carries the place in the file along with the problem, since its text is what ends up in the log.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A missing or null field takes the fallback, but one of the wrong type is an error. The finite
// check follows the narrowing to float, where a number such as 1e39 no longer fits.
float Number(const Json& obj, const char* key, float fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_number()) throw ParseError(where + ": '" + key + "' is not a number");
  float v = it->get<float>();
  if (!std::isfinite(v)) throw ParseError(where + ": '" + key + "' is not finite");
  return v;
}

// For required fields: a missing field and one that is not a string fail alike, while an empty
// string passes.
std::string Text(const Json& obj, const char* key, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) throw ParseError(where + ": '" + key + "' is missing");
  return it->get<std::string>();
}

// Hands its argument back so that a check can sit inside a loop header; the reference is only good
// while the caller's JSON lives.
const Json& ObjectAt(const Json& j, const std::string& where) {
  if (!j.is_object()) throw ParseError(where + " is not an object");
  return j;
}

const Json& ArrayAt(const Json& j, const std::string& where) {
  if (!j.is_array()) throw ParseError(where + " is not a list");
  return j;
}

// "RRGGBBAA" or "RRGGBB", with or without '#'.
Color HexColor(const Json& j, const std::string& where) {
  if (!j.is_string()) throw ParseError(where + ": colour is not a text");
  std::string s = j.get<std::string>();
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  // Checking the digits first matters because std::stoi would accept a sign or stop early at a bad
  // character. "#FF8000" gives 1, 128/255 (about 0.502), 0 and alpha 1.
  bool hex = std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c); });
  if (!hex || (s.size() != 6 && s.size() != 8))
    throw ParseError(where + ": '" + j.get<std::string>() + "' is not an RRGGBBAA colour");
  auto byte = [&](size_t i) {
    return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
  };
  return {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
}

// No curve means linear. Other forms, such as a list of control points, lose their easing but do
// not stop the load.
CurveType Curve(const Json& key, const std::string& where) {
  auto it = key.find("curve");
  if (it == key.end() || it->is_null()) return CurveType::Linear;
  if (it->is_string() && *it == "stepped") return CurveType::Stepped;
  if (it->is_string() && *it == "linear") return CurveType::Linear;
  Log::Warning(where + ": only linear and stepped curves are known; reading it as linear");
  return CurveType::Linear;
}

// Also checks that the key is an object, so callers use it before reading the key's other fields.
// A key without a time sits at 0.
float KeyTime(const Json& key, const std::string& where) {
  ObjectAt(key, where);
  float t = Number(key, "time", 0, where);
  if (t < 0) throw ParseError(where + ": negative key time");
  return t;
}

// Keys are meant to be sorted; tolerate files that are not, but say so.
template <class K>
void SortKeys(std::vector<K>& keys, const std::string& where) {
  auto byTime = [](const K& a, const K& b) { return a.time < b.time; };
  if (!std::is_sorted(keys.begin(), keys.end(), byTime)) {
    Log::Warning(where + ": keys are not sorted by time; sorting them");
    // Sampling does a binary search over the keys, so order is essential. The stable sort keeps
    // keys of equal time in file order, and the later one then wins.
    std::stable_sort(keys.begin(), keys.end(), byTime);
  }
}

// Fills the list that slots and timelines refer to. A parent is looked up among the bones read so
// far, which rules out cycles and bones that are their own parent, and guarantees the
// parents-first order that the world update depends on.
void ReadBones(const Json& root, SkeletonData& d) {
  auto it = root.find("bones");
  if (it == root.end()) throw ParseError("no 'bones' list");
  for (const Json& b : ArrayAt(*it, "'bones'")) {
    std::string where = "bone " + std::to_string(d.bones.size());
    ObjectAt(b, where);
    BoneData bone;
    bone.name = Text(b, "name", where);
    where = "bone '" + bone.name + "'";
    if (d.FindBone(bone.name) >= 0) throw ParseError(where + " is listed twice");
    // The index equals the position in the list; poses use it directly to pick a bone, so the list
    // must not be reordered later.
    bone.index = static_cast<int>(d.bones.size());
    if (auto p = b.find("parent"); p != b.end() && !p->is_null()) {
      if (!p->is_string()) throw ParseError(where + ": parent is not a name");
      bone.parent = d.FindBone(p->get<std::string>());
      if (bone.parent < 0)
        throw ParseError(where + ": parent '" + p->get<std::string>() +
                         "' is not listed before it");
    }
    bone.x = Number(b, "x", 0, where);
    bone.y = Number(b, "y", 0, where);
    bone.rotation = Number(b, "rotation", 0, where);
    bone.scaleX = Number(b, "scaleX", 1, where);
    bone.scaleY = Number(b, "scaleY", 1, where);
    d.bones.push_back(std::move(bone));
  }
  if (d.bones.empty()) throw ParseError("the skeleton has no bones");
}

// Slots are optional, but a listed slot must name an existing bone. List order is also the setup
// draw order.
void ReadSlots(const Json& root, SkeletonData& d) {
  auto it = root.find("slots");
  if (it == root.end()) return;
  for (const Json& s : ArrayAt(*it, "'slots'")) {
    std::string where = "slot " + std::to_string(d.slots.size());
    ObjectAt(s, where);
    SlotData slot;
    slot.name = Text(s, "name", where);
    where = "slot '" + slot.name + "'";
    if (d.FindSlot(slot.name) >= 0) throw ParseError(where + " is listed twice");
    slot.index = static_cast<int>(d.slots.size());
    std::string bone = Text(s, "bone", where);
    slot.bone = d.FindBone(bone);
    if (slot.bone < 0) throw ParseError(where + ": no bone '" + bone + "'");
    if (auto a = s.find("attachment"); a != s.end() && !a->is_null()) {
      if (!a->is_string()) throw ParseError(where + ": attachment is not a name");
      // Kept as a name and not checked here, because the skins are read later; a name that matches
      // nothing is reported when a skeleton takes its setup pose.
      slot.attachment = a->get<std::string>();
    }
    if (auto c = s.find("color"); c != s.end() && !c->is_null()) slot.color = HexColor(*c, where);
    d.slots.push_back(std::move(slot));
  }
}

// Builds each skin's table of attachments. The slots must have been read already, as entries are
// grouped under slot names.
void ReadSkins(const Json& root, SkeletonData& d) {
  auto it = root.find("skins");
  if (it == root.end()) return;
  for (const Json& s : ArrayAt(*it, "'skins'")) {
    std::string where = "skin " + std::to_string(d.skins.size());
    ObjectAt(s, where);
    Skin skin;
    skin.name = Text(s, "name", where);
    where = "skin '" + skin.name + "'";
    if (d.FindSkin(skin.name)) throw ParseError(where + " is listed twice");
    if (auto a = s.find("attachments"); a != s.end()) {
      for (const auto& [slotName, entries] : ObjectAt(*a, where).items()) {
        int slot = d.FindSlot(slotName);
        if (slot < 0) throw ParseError(where + ": no slot '" + slotName + "'");
        for (const auto& [attName, att] :
             ObjectAt(entries, where + " slot '" + slotName + "'").items()) {
          std::string aw = where + " attachment '" + attName + "'";
          ObjectAt(att, aw);
          // An attachment without a type counts as a region.
          if (auto type = att.find("type"); type != att.end() && *type != "region") {
            Log::Warning(aw + ": only region attachments are drawn; skipping it");
            continue;
          }
          RegionAttachment r;
          r.name = attName;
          // The path falls back to the attachment's name, so a picture named like its attachment
          // needs no path.
          r.path = att.contains("path") ? Text(att, "path", aw) : attName;
          r.x = Number(att, "x", 0, aw);
          r.y = Number(att, "y", 0, aw);
          r.rotation = Number(att, "rotation", 0, aw);
          r.scaleX = Number(att, "scaleX", 1, aw);
          r.scaleY = Number(att, "scaleY", 1, aw);
          // A missing size becomes 0: the attachment loads and can be found by name, but gives no
          // quad.
          r.width = Number(att, "width", 0, aw);
          r.height = Number(att, "height", 0, aw);
          if (r.width < 0 || r.height < 0) throw ParseError(aw + ": negative size");
          if (auto c = att.find("color"); c != att.end() && !c->is_null())
            r.color = HexColor(*c, aw);
          // The slot is part of the key, so two slots can each have an attachment of the same
          // name.
          skin.attachments[{slot, attName}] = std::move(r);
        }
      }
    }
    d.skins.push_back(std::move(skin));
  }
  // The default skin first: every lookup falls back to it.
  std::stable_partition(d.skins.begin(), d.skins.end(),
                        [](const Skin& s) { return s.name == "default"; });
}

// Turns each "rotate", "translate" or "scale" list of a bone into a timeline of its own and
// extends the clip's duration to cover it. A bone name that does not exist fails the load, while
// an unknown kind is skipped.
void ReadBoneTimelines(const Json& bones, SkeletonData& d, SkeletonAnimationData& anim,
                       const std::string& where) {
  for (const auto& [boneName, timelines] : ObjectAt(bones, where + " bones").items()) {
    int bone = d.FindBone(boneName);
    std::string bw = where + " bone '" + boneName + "'";
    if (bone < 0) throw ParseError(bw + ": no such bone");
    for (const auto& [kindName, keys] : ObjectAt(timelines, bw).items()) {
      BoneTimeline tl;
      tl.bone = bone;
      std::string tw = bw + " " + kindName;
      float fallback = 0;
      if (kindName == "rotate") {
        tl.kind = BoneTimeline::Kind::Rotate;
      } else if (kindName == "translate") {
        tl.kind = BoneTimeline::Kind::Translate;
      } else if (kindName == "scale") {
        tl.kind = BoneTimeline::Kind::Scale;
        // Scale keys multiply the setup scale, so a missing axis must read as 1; for translate, 0
        // means no change.
        fallback = 1;
      } else {
        Log::Warning(tw + ": unknown bone timeline; skipping it");
        continue;
      }
      for (const Json& k : ArrayAt(keys, tw)) {
        BoneTimeline::Key key;
        key.time = KeyTime(k, tw);
        if (tl.kind == BoneTimeline::Kind::Rotate) {
          // "value" wins over "angle" when both are present. The inner call runs first, so an
          // "angle" that is not a number is an error even beside a good "value".
          key.x = Number(k, "value", Number(k, "angle", 0, tw), tw);
        } else {
          key.x = Number(k, "x", fallback, tw);
          key.y = Number(k, "y", fallback, tw);
        }
        key.curve = Curve(k, tw);
        tl.keys.push_back(key);
      }
      SortKeys(tl.keys, tw);
      // A list without keys is dropped, as back() needs at least one. The duration is the latest
      // last key of the clip: a rotation ending at 1.2 and a colour ending at 0.8 give 1.2.
      if (!tl.keys.empty()) {
        anim.duration = std::max(anim.duration, tl.keys.back().time);
        anim.bones.push_back(std::move(tl));
      }
    }
  }
}

// The counterpart for slots: attachment switches and colours. Attachment names are not checked
// against the skins, since which one applies depends on the skin worn at the time.
void ReadSlotTimelines(const Json& slots, SkeletonData& d, SkeletonAnimationData& anim,
                       const std::string& where) {
  for (const auto& [slotName, timelines] : ObjectAt(slots, where + " slots").items()) {
    int slot = d.FindSlot(slotName);
    std::string sw = where + " slot '" + slotName + "'";
    if (slot < 0) throw ParseError(sw + ": no such slot");
    for (const auto& [kindName, keys] : ObjectAt(timelines, sw).items()) {
      std::string tw = sw + " " + kindName;
      if (kindName == "attachment") {
        AttachmentTimeline tl;
        tl.slot = slot;
        for (const Json& k : ArrayAt(keys, tw)) {
          AttachmentTimeline::Key key;
          key.time = KeyTime(k, tw);
          // A missing or null name leaves the key's name unset, which hides the slot from that
          // time on.
          if (auto n = k.find("name"); n != k.end() && !n->is_null()) {
            if (!n->is_string()) throw ParseError(tw + ": name is not a text");
            key.name = n->get<std::string>();
          }
          tl.keys.push_back(std::move(key));
        }
        SortKeys(tl.keys, tw);
        if (!tl.keys.empty()) {
          anim.duration = std::max(anim.duration, tl.keys.back().time);
          anim.attachments.push_back(std::move(tl));
        }
      } else if (kindName == "rgba" || kindName == "color") {
        // "rgba" and "color" are read the same way. Unlike other fields, a key's colour has no
        // default, so a key without one fails the load.
        ColorTimeline tl;
        tl.slot = slot;
        for (const Json& k : ArrayAt(keys, tw)) {
          ColorTimeline::Key key;
          key.time = KeyTime(k, tw);
          auto c = k.find("color");
          if (c == k.end()) throw ParseError(tw + ": key without a colour");
          key.color = HexColor(*c, tw);
          key.curve = Curve(k, tw);
          tl.keys.push_back(key);
        }
        SortKeys(tl.keys, tw);
        if (!tl.keys.empty()) {
          anim.duration = std::max(anim.duration, tl.keys.back().time);
          anim.colors.push_back(std::move(tl));
        }
      } else {
        Log::Warning(tw + ": unknown slot timeline; skipping it");
      }
    }
  }
}

// Clips are optional, and one without timelines is still listed so that it can be found by name.
void ReadAnimations(const Json& root, SkeletonData& d) {
  auto it = root.find("animations");
  if (it == root.end()) return;
  for (const auto& [animName, body] : ObjectAt(*it, "'animations'").items()) {
    std::string where = "animation '" + animName + "'";
    ObjectAt(body, where);
    SkeletonAnimationData anim;
    anim.name = animName;
    if (auto b = body.find("bones"); b != body.end()) ReadBoneTimelines(*b, d, anim, where);
    if (auto s = body.find("slots"); s != body.end()) ReadSlotTimelines(*s, d, anim, where);
    d.animations.push_back(std::move(anim));
  }
}

// A local static is built on first use, so the cache does not depend on the start-up order of
// other globals. Its references keep loaded data alive until ClearCache.
std::map<std::string, SkeletonDataRef>& Cache() {
  static std::map<std::string, SkeletonDataRef> cache;
  return cache;
}

}  // namespace

// The pointer refers to the entry inside this skin, so it is valid only while the skin's table
// stays in place.
const RegionAttachment* Skin::Find(int slot, const std::string& attachmentName) const {
  auto it = attachments.find({slot, attachmentName});
  return it == attachments.end() ? nullptr : &it->second;
}

// Also serves the readers while the list is still growing, to resolve parents and detect
// duplicates; -1 means the bone is not there yet or not at all.
int SkeletonData::FindBone(const std::string& boneName) const {
  for (const auto& b : bones)
    if (b.name == boneName) return b.index;
  return -1;
}

int SkeletonData::FindSlot(const std::string& slotName) const {
  for (const auto& s : slots)
    if (s.name == slotName) return s.index;
  return -1;
}

// The result points into the list, so it must not be kept across a change to it; ReadSkins moves
// entries when it puts the default skin first.
const Skin* SkeletonData::FindSkin(const std::string& skinName) const {
  for (const auto& s : skins)
    if (s.name == skinName) return &s;
  return nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& animationName) const {
  for (const auto& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

SkeletonDataRef SkeletonData::Parse(const std::string& json, const std::string& sourceName) {
  // With exceptions off, bad syntax comes back as a discarded value and gets its own message,
  // apart from errors in the content.
  Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    Log::Error(Format("Skeleton '{0}': not valid JSON", sourceName));
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  try {
    ObjectAt(root, "the file");
    data->name = sourceName;
    if (auto s = root.find("skeleton"); s != root.end()) {
      ObjectAt(*s, "'skeleton'");
      // A name in the file replaces the source name used in later messages. One that is not a
      // string is ignored, whereas a bad width or height fails the load.
      if (auto n = s->find("name"); n != s->end() && n->is_string()) data->name = *n;
      data->width = Number(*s, "width", 0, "'skeleton'");
      data->height = Number(*s, "height", 0, "'skeleton'");
    }
    // The order matters: slots look up bones, skins look up slots, and animations look up both.
    ReadBones(root, *data);
    ReadSlots(root, *data);
    ReadSkins(root, *data);
    ReadAnimations(root, *data);
  } catch (const std::exception& e) {  // ParseError, or a JSON type error deep inside
    Log::Error(Format("Skeleton '{0}': {1}", sourceName, e.what()));
    return nullptr;
  }
  return data;
}

SkeletonDataRef SkeletonData::Load(const std::string& resourcePath) {
  auto file = Resources::Find(resourcePath, {".skel.json", ".json"});
  if (!file) {
    Log::Error(Format("Skeleton '{0}': no such resource", resourcePath));
    return nullptr;
  }
  // Keyed by the file found, so that every spelling of a path shares one copy and a content
  // folder switched at run time never serves another folder's skeleton.
  const std::string key = file->lexically_normal().string();
  // A hit returns before the file is read, so edits on disk go unnoticed until ClearCache is
  // called.
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  std::ifstream in(*file, std::ios::binary);
  std::stringstream text;
  if (in.is_open()) text << in.rdbuf();
  // An empty file passes this test and is then reported by Parse as invalid JSON.
  if (!in.is_open() || in.bad()) {
    Log::Error(Format("Skeleton '{0}': cannot read {1}", resourcePath, file->string()));
    return nullptr;
  }
  SkeletonDataRef data = Parse(text.str(), resourcePath);
  // Failures are not stored, so the next Load of the same path reads the file again and can
  // succeed once it is repaired.
  if (data) Cache()[key] = data;
  return data;
}

// Drops the cache's own references; skeletons in use hold theirs and carry on. A later Load builds
// a separate copy, so data pointers from before and after do not compare equal.
void SkeletonData::ClearCache() {
  Cache().clear();
}

}  // namespace platform
