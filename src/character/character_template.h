// The nine character templates as the content describes them (Characters/<id>/template): the
// skeleton, the hair anchors in strand order and the face circle, each a point of the Head bone.
// MakeCharacterPrefab turns one into the object the rig instantiates: a skeleton, its
// CharacterReferenceData, one child per anchor and one for the face circle, each kept on its
// point of the head while the reactions move it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/prefab.h"

namespace salon {

struct CharacterTemplatePoint {
  std::string name;
  platform::Vector2 local;   // scene units from the character's root, setup pose
  std::string bone;          // the bone it sits on
  platform::Vector2 onBone;  // the same point in that bone's space, scene units
};

struct CharacterTemplate {
  std::string id;
  bool male = false;
  std::string skeleton;
  std::vector<CharacterTemplatePoint> hairAnchors;
  CharacterTemplatePoint faceCircle;
  float hardRadius = 0.0f;
  float softRadius = 0.0f;

  // The template record of a character id; empty, with the reason logged, when the resource is
  // missing or malformed.
  static std::optional<CharacterTemplate> Load(const std::string& id);
  // The same from the record's text; `why` says what is wrong.
  static std::optional<CharacterTemplate> Parse(const std::string& text, std::string* why);
};

// Drawing order of the character's skeleton: back strands go behind it, front strands in front.
inline constexpr int kCharacterSortingOrder = 5;
inline constexpr int kBackHairSortingOrder = 1;

// The template of one id as a prefab (its record is read when the first instance is built).
// The instance starts inactive, so that the character shows once its hair is complete. A missing
// template leaves an empty, inactive object.
platform::PrefabRef MakeCharacterPrefab(const std::string& id);

}  // namespace salon
