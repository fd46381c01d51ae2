/*
 * Reads a character's template record and turns it into a prefab. Load fetches the text and logs
 * failures, Parse checks it and fills a CharacterTemplate, and MakeCharacterPrefab wraps both in a
 * builder that runs per instance. The order of the anchors is carried unchanged from the record to
 * listNodeHairPos, because a strand is matched to its anchor by index.
 */
#include "character/character_template.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "character/character_reference_data.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/resources.h"

namespace salon {

using nlohmann::json;
using platform::GameObject;

namespace {

// Checks the four numbers before writing to out, so a refused point leaves out as it was. The name
// argument serves both as the label in error messages and as the point's name when the record
// gives none, for example "hairAnchors[3]".
bool ReadPoint(const json& j, const std::string& name, CharacterTemplatePoint& out,
               std::string* why) {
  if (!j.is_object()) {
    if (why) *why = name + " is not an object";
    return false;
  }
  for (const char* key : {"x", "y", "boneX", "boneY"})
    if (!j.contains(key) || !j[key].is_number()) {
      if (why) *why = name + " has no number '" + key + "'";
      return false;
    }
  out.name = j.value("name", name);
  out.local = {j["x"].get<float>(), j["y"].get<float>()};
  out.bone = j.value("bone", "Head");
  out.onBone = {j["boneX"].get<float>(), j["boneY"].get<float>()};
  return true;
}

// Keeps a child of the character on its point of a bone.
void FollowBone(GameObject& child, platform::SkeletonAnimation* anim,
                const CharacterTemplatePoint& p) {
  // The follower takes the point in bone space, so it turns with the bone as well as moving with
  // it.
  auto* follower = child.AddComponent<platform::BoneFollower>();
  follower->skeletonAnimation = anim;
  follower->boneName = p.bone;
  follower->offset = {p.onBone.x, p.onBone.y, 0};
  follower->offsetInBoneSpace = true;
}

}  // namespace

std::optional<CharacterTemplate> CharacterTemplate::Parse(const std::string& text,
                                                          std::string* why) {
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (why) *why = "not a JSON object";
    return std::nullopt;
  }
  CharacterTemplate t;
  t.id = j.value("id", "");
  t.male = j.value("male", false);
  t.skeleton = j.value("skeleton", "");
  if (t.skeleton.empty()) {
    if (why) *why = "no skeleton";
    return std::nullopt;
  }
  if (!j.contains("hairAnchors") || !j["hairAnchors"].is_array()) {
    if (why) *why = "no hairAnchors list";
    return std::nullopt;
  }
  for (size_t i = 0; i < j["hairAnchors"].size(); ++i) {
    CharacterTemplatePoint p;
    // One bad anchor refuses the whole template. Skipping it would shift the rest: without anchor
    // 3, anchor 4 would be taken for strand 3.
    if (!ReadPoint(j["hairAnchors"][i], "hairAnchors[" + std::to_string(i) + "]", p, why))
      return std::nullopt;
    t.hairAnchors.push_back(std::move(p));
  }
  if (!j.contains("faceCircle")) {
    if (why) *why = "no faceCircle";
    return std::nullopt;
  }
  if (!ReadPoint(j["faceCircle"], "faceCircle", t.faceCircle, why)) return std::nullopt;
  // The circle's object name is fixed here, whatever name the record gives.
  t.faceCircle.name = "HairCircle";
  // ReadPoint has already proved faceCircle to be an object, which value() requires. A missing
  // radius reads as 0.
  t.hardRadius = j["faceCircle"].value("hardRadius", 0.0f);
  t.softRadius = j["faceCircle"].value("softRadius", 0.0f);
  return t;
}

std::optional<CharacterTemplate> CharacterTemplate::Load(const std::string& id) {
  const std::string path = "Characters/" + id + "/template";
  const auto text = platform::Resources::LoadText(path);
  if (!text) {
    platform::Log::Error("Character template missing: " + path);
    return std::nullopt;
  }
  std::string why;
  auto t = Parse(*text, &why);
  if (!t) platform::Log::Error("Character template " + path + " not usable: " + why);
  return t;
}

platform::PrefabRef MakeCharacterPrefab(const std::string& id) {
  struct Cache {
    bool tried = false;
    std::optional<CharacterTemplate> tmpl;
  };
  // The builder's copies share this cache through the pointer, so the instances of one prefab use
  // a single reading of the record. The tried flag tells a failed load from one not yet made, so a
  // failure is neither repeated nor logged again.
  auto cache = std::make_shared<Cache>();
  return platform::MakePrefab(id, [id, cache](GameObject& go) {
    // Deactivated before anything else, so the early return below also leaves the object inactive.
    go.SetActive(false);
    if (!cache->tried) {
      cache->tried = true;
      cache->tmpl = CharacterTemplate::Load(id);
    }
    if (!cache->tmpl) return;
    // The reference stays valid throughout the build because the lambda holds the cache.
    const CharacterTemplate& t = *cache->tmpl;
    auto* anim = go.AddComponent<platform::SkeletonAnimation>();
    anim->sortingOrder = kCharacterSortingOrder;
    // The skeleton is initialized before any follower is attached to it.
    anim->Initialize(t.skeleton);
    auto* ref = go.AddComponent<CharacterReferenceData>();
    for (const CharacterTemplatePoint& p : t.hairAnchors) {
      GameObject* a = GameObject::Create(p.name, go.transform());
      a->transform()->SetLocalPosition({p.local.x, p.local.y, 0});
      FollowBone(*a, anim, p);
      // Appended in record order; the index here is the strand's index.
      ref->listNodeHairPos.emplace_back(a->transform());
    }
    GameObject* circle = GameObject::Create(t.faceCircle.name, go.transform());
    circle->transform()->SetLocalPosition({t.faceCircle.local.x, t.faceCircle.local.y, 0});
    FollowBone(*circle, anim, t.faceCircle);
    ref->hairCircleColliderPos = circle->transform();
    ref->hairCircleColliderHardRadius = t.hardRadius;
    ref->hairCircleColliderSoftRadius = t.softRadius;
  });
}

}  // namespace salon
