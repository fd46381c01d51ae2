// The one character on screen: built from its template with its default clothes, one hair strand
// per hair anchor (given a saved hairstyle or grown fresh), an accessories anchor glued to the
// "Glasses" bone, clothes changes, the walk to its marker, saving the hairstyle, and the short
// reactions it plays when the tools work on it.
#pragma once

#include <functional>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/global_value.h"
#include "character/character_data_json.h"
#include "character/scalp_tint.h"
#include "hair/hair_controller.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/gradient.h"

namespace platform {
class Bone;
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform

namespace salon {

class CharacterReferenceData;

class CharScripts : public platform::Component {
 public:
  static inline platform::Ref<CharScripts> instance;

  // ---- Content: the nine character templates ("char1" ... "char9") and both strand templates.
  // Left empty, Awake fills them with the built-in prefabs.
  platform::PrefabRef character_1, character_2, character_3, character_4, character_5, character_6,
      character_7, character_8, character_9;
  platform::PrefabRef longRopePrefab;
  platform::PrefabRef shortRopePrefab;

  // ---- The built character. ----
  platform::Ref<CharacterReferenceData> myChar;
  platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
  std::vector<platform::Ref<HairController>> ListMyRope;
  platform::Ref<HairController> myRope;
  CharacterDataJson defaultCharData;
  bool hasInitedHair = false;
  platform::Ref<platform::GameObject> AccessoriesRoot;
  platform::Bone* bone = nullptr;  // cached "Glasses" bone of myChar; reset with a new character
  platform::RoutineHandle curCoroutine;
  platform::Gradient gradient;
  float alpha = 1.0f;
  ToolEnum currentToolEnum = ToolEnum::None;

  // ---- Lifecycle. ----
  void Awake() override;
  // The accessories anchor follows the "Glasses" bone after the skeleton has been posed for
  // this frame, so what hangs on it never lags a frame behind the head.
  void LateUpdate() override;
  // Tints the scalp cap with the strands' colour at their roots and their magic looks.
  void UpdateScalpCap();
  void OnDestroy() override;

  // ---- Building. ----
  // The chosen character (GlobalValue::sttCHAR) with its default hairstyle, then a walk to the
  // marker. Does nothing while a character exists.
  void LoadDefaultData(platform::Transform* myCharPos);
  // The same with freshly grown hair in the character's gradient, physics switched on.
  void CreateCHAR(platform::Transform* myCharPos);
  void CreatePrefabChar();
  // The template of an id, empty for any other id.
  platform::PrefabRef TemplateFor(const std::string& id) const;

  // ---- Accessories anchor. ----
  void CreateAccessoriesRoot();
  void SetAccessoriesRoot();
  void SetPlace(platform::Transform* items);

  // ---- Clothes. ----
  void ChangeClothes(const std::string& At1, const std::string& At2, const std::string& At3);
  void ChangeClothes1(const std::string& At1, const std::string& At2, const std::string& At3,
                      const std::string& At4, const std::string& At5);

  // ---- Hair colour. ----
  void SetGradient(float r1, float g1, float b1, float r2, float g2, float b2, float r3, float g3,
                   float b3, float r4, float g4, float b4, float r5, float g5, float b5, float r6,
                   float g6, float b6, float r7, float g7, float b7, float r8, float g8, float b8);
  void SetAllGradient();
  // The 24 numbers of an id's gradient table row (colour 1 red first); false for other ids.
  static bool GradientFor(const std::string& id, std::array<float, 24>& out);

  // ---- Saving. ----
  // The current hair as a record (CharacterNo from the id, one strand record per strand).
  CharacterDataJson BuildCharacterData() const;
  void SaveCharacterData();

  // ---- Reactions. ----
  void PlayAnim(AnimEnum animEnum, ToolEnum toolEnum);
  // Same, with a raw number: values outside 1..13 store the tool key and play nothing.
  void PlayAnim(int animEnum, ToolEnum toolEnum);
  void OnAnimationComplete(platform::TrackEntry& entry);
  void PlaySelfieAnim();
  void PlaySoapAnim();
  void PlayShowerAnim();
  void PlayTowelAnim();
  void PlayWindAnim();
  void PlayCombAnim();
  void PlayCurlAnim();
  void PlayMagicAnim();
  void PlayGrowHairAnim() {}
  void PlayColorAnim() {}
  // The reaction a hair tool asks for.
  void React(HairReaction reaction);
  // What a room puts in its hair tools' context: the reaction of whichever character is shown
  // when the tool acts (none while nobody is).
  static std::function<void(HairReaction)> HairToolReactions();

 private:
  void BuildCharacter(platform::Transform* myCharPos, bool fromData);
  void CreateStrand(int i);
  // Colours one strand with eight colours (line gradient keys, then its colour slots).
  void ColourStrand(HairController& strand, const std::array<platform::Color, 8>& colors);
  // A strand that got no usable saved record: the character's own colours, the straight look
  // and a gravity window so that it falls into place like freshly grown hair.
  void GrowFresh(HairController& strand);
  platform::Routine LoadHairFromData(platform::Ref<platform::Transform> myCharPos);
  platform::Routine CreateHAIR(platform::Ref<platform::Transform> myCharPos);
  void WalkTo(platform::Ref<platform::Transform> myCharPos);
  void PickAnim(std::initializer_list<AnimEnum> choices, ToolEnum toolEnum);
  platform::Bone* GlassesBone();

  // The strands' root looks, gathered every frame for the scalp cap into storage that stays.
  std::vector<StrandRootLook> rootLooks_;
  platform::EventToken completeSubscription_ = 0;
  platform::Ref<platform::SkeletonAnimation> completeSource_;
  // The skeleton `bone` was looked up on: a new character drops the cached bone.
  platform::Ref<platform::SkeletonAnimation> boneOwner_;
  bool isInstance_ = false;
};

}  // namespace salon
