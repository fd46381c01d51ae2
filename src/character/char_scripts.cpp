/*
 * Builds the current character under a persistent object, hangs strands of hair on the template's
 * anchors, and dresses, colours and saves the result. LoadDefaultData and CreateCHAR both go
 * through BuildCharacter, which makes the body at once and leaves the hair to a routine spread
 * over frames. Until that routine sets hasInitedHair, LateUpdate leaves scalp and accessories
 * alone. GlobalValue::sttCHAR selects template, clothes, palette and save name, so it must stay
 * the same during a build. ListMyRope holds the finished strands in anchor order; colouring, scalp
 * tint and saving walk it.
 */
#include "character/char_scripts.h"

#include <algorithm>

#include "app/persistent_singleton.h"
#include "character/character_reference_data.h"
#include "character/character_template.h"
#include "character/save_and_load_data.h"
#include "character/scalp_tint.h"
#include "hair/strand_prefab.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"

namespace salon {

using platform::Color;
using platform::GameObject;
using platform::Ref;
using platform::Transform;

namespace {

// The last this many anchors of a template carry back hair; CreateStrand counts them from the end
// of the list.
constexpr int kBackAnchorCount = 26;
constexpr float kWalkSeconds = 3.0f;

// One skeleton slot and the attachment put into it. The two names need not match: slot
// "L_Shirt_B_7" takes "L_Shirt_B_0" by default.
struct Wear {
  const char* slot;
  const char* attachment;
};

// Each character's default clothes, in the order they are put on.
const std::vector<Wear>* DefaultClothes(const std::string& id) {
  // The part numbers are independent of each other: char6 wears "Dress_5" with "L_Dress_0" and
  // "R_Dress_0", so one cannot be worked out from another.
  static const std::vector<std::pair<std::string, std::vector<Wear>>> table = {
      {"char1", {{"Dress", "Dress_6"}, {"L_Dress", "L_Dress_6"}, {"R_Dress", "R_Dress_6"}}},
      {"char2", {{"Dress", "Dress_3"}, {"L_Dress", "L_Dress_3"}, {"R_Dress", "R_Dress_3"}}},
      {"char3", {{"Dress", "Dress_2"}, {"L_Dress", "L_Dress_2"}, {"R_Dress", "R_Dress_2"}}},
      {"char4", {{"Dress", "Dress_4"}, {"L_Dress", "L_Dress_4"}, {"R_Dress", "R_Dress_4"}}},
      {"char5",
       {{"Shirt_1", "Shirt_1"},
        {"L_Shirt_1", "L_Shirt_1"},
        {"R_Shirt_1", "R_Shirt_1"},
        {"L_Shirt_B_7", "L_Shirt_B_0"},
        {"R_Shirt_B_7", "R_Shirt_B_0"}}},
      {"char6", {{"Dress", "Dress_5"}, {"L_Dress", "L_Dress_0"}, {"R_Dress", "R_Dress_0"}}},
      {"char7",
       {{"Shirt_1", "Shirt_2"},
        {"L_Shirt_1", "L_Shirt_2"},
        {"R_Shirt_1", "R_Shirt_2"},
        {"L_Shirt_B_7", "L_Shirt_B_0"},
        {"R_Shirt_B_7", "R_Shirt_B_0"}}},
      {"char8",
       {{"Shirt_1", "Shirt_3"},
        {"L_Shirt_1", "L_Shirt_3"},
        {"R_Shirt_1", "R_Shirt_3"},
        {"L_Shirt_B_7", "L_Shirt_B_0"},
        {"R_Shirt_B_7", "R_Shirt_B_0"}}},
      {"char9", {{"Dress", "Dress_1"}, {"L_Dress", "L_Dress_0"}, {"R_Dress", "R_Dress_0"}}},
  };
  for (const auto& [key, wear] : table)
    if (key == id) return &wear;
  // An unknown id has no clothes, and CreatePrefabChar then makes no character at all.
  return nullptr;
}

// One prefab per template for the whole run, so each template record is read once.
const platform::PrefabRef& BuiltInCharacter(int number) {
  // The first call makes all nine prefabs; later calls return references into this array, which
  // stay valid for the rest of the run.
  static const std::array<platform::PrefabRef, 9> prefabs = [] {
    std::array<platform::PrefabRef, 9> p;
    for (int i = 0; i < 9; ++i)
      p[static_cast<size_t>(i)] = MakeCharacterPrefab("char" + std::to_string(i + 1));
    return p;
  }();
  // Numbers start at 1 and are not checked here, so callers must stay within 1 to 9.
  return prefabs[static_cast<size_t>(number - 1)];
}

// Positions of the eight colour keys along a strand, from 0 to 1. The steps are 0.15 except the
// last, which is 0.1, so the list is not evenly spaced.
const std::array<float, 8>& KeyTimes() {
  static const std::array<float, 8> times{0.0f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 1.0f};
  return times;
}

// Splits a flat palette row into colours: key 2 takes row[6], row[7] and row[8]. The alpha of 1
// does not reach the line's gradient, because ColourStrand writes separate alpha keys.
std::array<Color, 8> ColorsOf(const std::array<float, 24>& row) {
  std::array<Color, 8> c;
  for (size_t k = 0; k < 8; ++k) c[k] = {row[3 * k], row[3 * k + 1], row[3 * k + 2], 1.0f};
  return c;
}

}  // namespace

// ---- Lifecycle. -------------------------------------------------------------------------------

void CharScripts::Awake() {
  isInstance_ = ClaimPersistentInstance(instance, this);
  // A later copy is already marked for destruction and must not set up anything.
  if (!isInstance_) return;
  platform::PrefabRef* templates[9] = {&character_1, &character_2, &character_3,
                                       &character_4, &character_5, &character_6,
                                       &character_7, &character_8, &character_9};
  // The array holds the addresses of the fields, so a write lands in the field itself. Templates
  // that were assigned beforehand are kept; the built-in ones fill the gaps.
  for (int i = 0; i < 9; ++i)
    if (!*templates[i]) *templates[i] = BuiltInCharacter(i + 1);
  if (!longRopePrefab) longRopePrefab = LongStrandPrefab();
  if (!shortRopePrefab) shortRopePrefab = ShortStrandPrefab();
}

std::function<void(HairReaction)> CharScripts::HairToolReactions() {
  // Nothing is captured: the instance is looked up at the moment of the reaction, so a tool may
  // hold this function longer than the character object lives, and it then does nothing.
  return [](HairReaction reaction) {
    if (instance) instance->React(reaction);
  };
}

void CharScripts::OnDestroy() {
  // The completion handler captures this object, so it has to leave the animation state before the
  // object is gone.
  if (completeSource_ && completeSource_->state())
    completeSource_->state()->Complete.Remove(completeSubscription_);
  if (!isInstance_) return;
  if (instance.get() == this) instance.reset();
}

void CharScripts::LateUpdate() {
  // Accessories follow the bone while the character is visible; the scalp colour below is kept up
  // to date even when it is hidden.
  if (myChar && myChar->gameObject()->activeInHierarchy() && hasInitedHair && AccessoriesRoot)
    SetPlace(AccessoriesRoot->transform());
  if (hasInitedHair) UpdateScalpCap();
}

void CharScripts::UpdateScalpCap() {
  platform::Skeleton* skeleton = skeletonAnimation ? skeletonAnimation->skeleton() : nullptr;
  if (!skeleton) return;
  // The member vector is reused so that its storage survives from frame to frame instead of being
  // allocated anew.
  std::vector<StrandRootLook>& looks = rootLooks_;
  looks.clear();
  for (const auto& strand : ListMyRope)
    if (strand)
      if (auto look = RootLookOf(*strand)) looks.push_back(*look);
  // With every strand trimmed away the cap keeps the colour it had.
  if (auto cap = ScalpCapColor(looks)) TintScalpCap(*skeleton, *cap);
}

platform::PrefabRef CharScripts::TemplateFor(const std::string& id) const {
  const int n = CharacterDataJson::CharacterNoFor(id);
  const platform::PrefabRef* templates[9] = {&character_1, &character_2, &character_3,
                                             &character_4, &character_5, &character_6,
                                             &character_7, &character_8, &character_9};
  // Number 4 selects index 3, which is character_4. Zero stands for an unknown id and gives an
  // empty prefab, on which CreatePrefabChar stops.
  return n == 0 ? nullptr : *templates[n - 1];
}

// ---- Building. --------------------------------------------------------------------------------

void CharScripts::LoadDefaultData(Transform* myCharPos) {
  // An existing character is left as it is, including its place; the request is then ignored.
  if (myChar) return;
  // If no default can be read, the empty record has no strands, so the whole head grows fresh in
  // the character's own palette.
  defaultCharData = SaveAndLoadData::ReadDefaultJson("Default_" + GlobalValue::sttCHAR)
                        .value_or(CharacterDataJson{});
  BuildCharacter(myCharPos, true);
}

// Starts a character without reading any saved hairstyle; its strands all get the built-in
// palette.
void CharScripts::CreateCHAR(Transform* myCharPos) {
  if (myChar) return;
  BuildCharacter(myCharPos, false);
}

void CharScripts::BuildCharacter(Transform* myCharPos, bool fromData) {
  CreatePrefabChar();
  if (!myChar) return;
  myChar->gameObject()->SetName("MyChar");
  skeletonAnimation = myChar->GetComponent<platform::SkeletonAnimation>();
  // The old subscription has to be removed from the state that issued it, so this comes before
  // completeSource_ moves on to the new skeleton.
  if (completeSource_ && completeSource_->state())
    completeSource_->state()->Complete.Remove(completeSubscription_);
  completeSource_ = skeletonAnimation;
  if (skeletonAnimation && skeletonAnimation->state()) {
    completeSubscription_ = skeletonAnimation->state()->Complete.Add(
        [this](platform::TrackEntry& entry) { OnAnimationComplete(entry); });
    skeletonAnimation->state()->SetAnimation(0, "Idle_1", true);
  }
  // Both hair routines clear and fill ListMyRope, so two running at once would mix their strands.
  if (curCoroutine) StopRoutine(curCoroutine);
  // The routine runs on over later frames, so it holds a Ref that WalkTo can test rather than a
  // bare pointer to a destination that may have been destroyed.
  Ref<Transform> target = myCharPos;
  curCoroutine = StartRoutine(fromData ? LoadHairFromData(target) : CreateHAIR(target));
  CreateAccessoriesRoot();
}

void CharScripts::CreatePrefabChar() {
  const std::vector<Wear>* clothes = DefaultClothes(GlobalValue::sttCHAR);
  platform::PrefabRef prefab = TemplateFor(GlobalValue::sttCHAR);
  if (!clothes || !prefab) return;
  // The character becomes a child of this persistent object and therefore survives scene changes
  // with it.
  GameObject* go = platform::Instantiate(prefab, transform());
  myChar = go ? go->GetComponent<CharacterReferenceData>() : nullptr;
  if (!myChar) {
    // The template could not be read (logged when it was); no half-built character stays.
    if (go) platform::Destroy(go);
    return;
  }
  // The cached bone belonged to the previous skeleton and must not be used with this one.
  bone = nullptr;
  boneOwner_.reset();
  if (auto* anim = go->GetComponent<platform::SkeletonAnimation>())
    for (const Wear& w : *clothes) anim->SetAttachment(w.slot, w.attachment);
}

// Makes the strand for anchor i and leaves it in myRope, or leaves myRope empty on failure, which
// callers test. Needs a live myChar and an i within its anchor list.
void CharScripts::CreateStrand(int i) {
  const auto& anchors = myChar->listNodeHairPos;
  const int n = static_cast<int>(anchors.size());
  Transform* anchor = anchors[static_cast<size_t>(i)].get();
  const platform::PrefabRef& prefab =
      GlobalValue::isCharacterMale() ? shortRopePrefab : longRopePrefab;
  GameObject* go = platform::Instantiate(prefab, myChar->transform());
  myRope = go ? go->GetComponent<HairController>() : nullptr;
  if (!myRope || !anchor) {
    platform::Log::Error("Hair strand " + std::to_string(i) + " of " + GlobalValue::sttCHAR +
                         " could not be made");
    if (go) platform::Destroy(go);
    // Without this reset the loading routine would go on to colour and load a strand that is being
    // destroyed.
    myRope.reset();
    return;
  }
  go->transform()->SetPosition(anchor->position());
  go->SetName(anchor->gameObject()->name());
  // The strand is moved to the anchor's position first and handed to the anchor afterwards.
  myRope->SetTransformParent(anchor);
  ListMyRope.push_back(myRope);
  // With 60 anchors the test is i > 33, so 34 to 59 are back hair, 26 in all. With 26 anchors or
  // fewer the whole head counts as back hair.
  const bool back = i > n - (kBackAnchorCount + 1);
  // Front strands alternate sides by index, odd ones being left. Reordering a template's anchors
  // would therefore swap sides as well as mismatch saved records.
  if (!back) myRope->SetLeftHair(i % 2 == 1);
  myRope->SetFaceCircleCollider(myChar->hairCircleColliderPos.get(),
                                myChar->hairCircleColliderHardRadius,
                                myChar->hairCircleColliderSoftRadius);
  myRope->SetBackHair(back);
  // Back hair hangs behind the character's body and head.
  if (back && myRope->lineRenderer) myRope->lineRenderer->sortingOrder = kBackHairSortingOrder;
  // Every strand shows its straight texture from the start; a saved record replaces it.
  myRope->UpdateTextureForHair();
}

// Rebuilds a saved hairstyle, pairing record i with anchor i. Strands without a usable record are
// collected and grown fresh after the last one is made.
platform::Routine CharScripts::LoadHairFromData(Ref<Transform> myCharPos) {
  ListMyRope.clear();
  hasInitedHair = false;
  const int n = myChar ? static_cast<int>(myChar->listNodeHairPos.size()) : 0;
  const auto& records = defaultCharData.HairDataList;
  if (static_cast<int>(records.size()) < n)
    platform::Log::Error("The default hairstyle of " + GlobalValue::sttCHAR + " has " +
                         std::to_string(records.size()) + " strand records for " +
                         std::to_string(n) + " hair anchors; the others grow fresh");
  std::vector<Ref<HairController>> fresh;
  // A record saved without colours keeps the character's own.
  std::array<float, 24> palette;
  const bool hasPalette = GradientFor(GlobalValue::sttCHAR, palette);
  for (int i = 0; i < n; ++i) {
    // Every third strand waits two frames and the others one, so 60 anchors take 80 frames. This
    // spreads the cost of instantiating and loading.
    if (i % 3 == 0) co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    if (!myChar) co_return;  // the character went away while its hair was being made
    CreateStrand(i);
    if (!myRope) continue;
    // Colours go on before the record is loaded, so that colours in the record win over the
    // palette.
    if (hasPalette) ColourStrand(*myRope, ColorsOf(palette));
    // The bounds test comes first and short-circuits, so a short record list is never read past
    // its end.
    const bool loaded = i < static_cast<int>(records.size()) &&
                        myRope->LoadHairData(records[static_cast<size_t>(i)]);
    if (!loaded) fresh.push_back(myRope);
  }
  hasInitedHair = true;
  for (auto& strand : fresh)
    if (strand) GrowFresh(*strand);
  SetAccessoriesRoot();
  myChar->gameObject()->SetActive(true);
  WalkTo(myCharPos);
}

// Grows the whole head without saved data, three strands a frame: 60 anchors take 20 frames.
// Colour and physics are applied in one go once the strands exist.
platform::Routine CharScripts::CreateHAIR(Ref<Transform> myCharPos) {
  ListMyRope.clear();
  hasInitedHair = false;
  const int n = myChar ? static_cast<int>(myChar->listNodeHairPos.size()) : 0;
  for (int i = 0; i < n; ++i) {
    if (i % 3 == 0) {
      co_await platform::NextFrame{};
      if (!myChar) co_return;
    }
    CreateStrand(i);
  }
  hasInitedHair = true;
  // Has to follow the loop, since it colours the strands found in ListMyRope at this moment.
  SetAllGradient();
  SetAccessoriesRoot();
  myChar->gameObject()->SetActive(true);
  for (auto& strand : ListMyRope)
    if (strand) strand->EnablePhysicOnHair();
  WalkTo(myCharPos);
}

void CharScripts::WalkTo(Ref<Transform> myCharPos) {
  if (!myChar || !myCharPos) return;
  // The destination is read once, so moving it later does not redirect the walk. The time is fixed
  // and the speed follows from the distance: 6 units are covered at 2 units a second on average.
  platform::Tween::Move(myChar->transform(), myCharPos->position(), kWalkSeconds);
}

void CharScripts::GrowFresh(HairController& strand) {
  std::array<float, 24> row;
  // Colouring again gives the strand the character's palette whatever a failed load did to it.
  if (GradientFor(GlobalValue::sttCHAR, row)) ColourStrand(strand, ColorsOf(row));
  strand.UpdateTextureForHair();
  strand.EnablePhysicOnHair();
}

// ---- Accessories anchor. ----------------------------------------------------------------------

platform::Bone* CharScripts::GlassesBone() {
  if (!skeletonAnimation) {
    bone = nullptr;
    return nullptr;
  }
  // The bone is looked up again when the skeleton has changed. A failed search is not remembered,
  // so a skeleton without this bone is searched on each call.
  if (!bone || boneOwner_ != skeletonAnimation) {
    bone = skeletonAnimation->FindBone("Glasses");
    boneOwner_ = skeletonAnimation;
  }
  return bone;
}

void CharScripts::CreateAccessoriesRoot() {
  if (!myChar) return;
  // As a child of the character, this anchor goes away with it and is made anew for the next one.
  GameObject* go = GameObject::Create("AccessoriesRoot", myChar->transform());
  go->SetActive(true);
  AccessoriesRoot = go;
}

void CharScripts::SetAccessoriesRoot() {
  if (!AccessoriesRoot) return;
  // Forces a fresh lookup now that the hair is finished. This sets the position alone; SetPlace
  // adds the rotation from LateUpdate.
  bone = nullptr;
  if (platform::Bone* b = GlassesBone())
    AccessoriesRoot->transform()->SetPosition(skeletonAnimation->BoneWorldPosition(*b));
}

void CharScripts::SetPlace(Transform* items) {
  if (!items) return;
  platform::Bone* b = GlassesBone();
  if (!b) return;
  items->SetPosition(skeletonAnimation->BoneWorldPosition(*b));
  // A bone whose x axis points straight up has a rotation of 90 and leaves the items upright at 0;
  // at 100 degrees they tilt by 10.
  items->SetEulerAngles({0, 0, b->WorldRotationX() - 90.0f});
}

// ---- Clothes. ---------------------------------------------------------------------------------

void CharScripts::ChangeClothes(const std::string& At1, const std::string& At2,
                                const std::string& At3) {
  if (skeletonAnimation) {
    // The arguments are name endings: "3" puts "Dress_3" into the slot "Dress".
    skeletonAnimation->SetAttachment("Dress", "Dress_" + At1);
    skeletonAnimation->SetAttachment("L_Dress", "L_Dress_" + At2);
    skeletonAnimation->SetAttachment("R_Dress", "R_Dress_" + At3);
  }
  PlaySelfieAnim();
}

void CharScripts::ChangeClothes1(const std::string& At1, const std::string& At2,
                                 const std::string& At3, const std::string& At4,
                                 const std::string& At5) {
  if (skeletonAnimation) {
    // The slot name stays fixed while the attachment changes: "2" puts "Shirt_2" into the slot
    // "Shirt_1".
    skeletonAnimation->SetAttachment("Shirt_1", "Shirt_" + At1);
    skeletonAnimation->SetAttachment("L_Shirt_1", "L_Shirt_" + At2);
    skeletonAnimation->SetAttachment("R_Shirt_1", "R_Shirt_" + At3);
    skeletonAnimation->SetAttachment("L_Shirt_B_7", "L_Shirt_B_" + At4);
    skeletonAnimation->SetAttachment("R_Shirt_B_7", "R_Shirt_B_" + At5);
  }
  PlaySelfieAnim();
}

// ---- Hair colour. -----------------------------------------------------------------------------

void CharScripts::ColourStrand(HairController& strand, const std::array<Color, 8>& c) {
  if (strand.lineRenderer) {
    // Starts from the strand's own gradient, so settings other than the keys carry over. The
    // member ends up holding the gradient of the last strand coloured.
    gradient = strand.lineRenderer->colorGradient;
    std::vector<platform::GradientColorKey> colors;
    std::vector<platform::GradientAlphaKey> alphas;
    for (size_t k = 0; k < 8; ++k) {
      colors.push_back({c[k], KeyTimes()[k]});
      // Opacity comes from the alpha member, not from the colours passed in.
      alphas.push_back({alpha, KeyTimes()[k]});
    }
    gradient.SetKeys(std::move(colors), std::move(alphas));
    strand.lineRenderer->colorGradient = gradient;
  }
  // The strand gets the colours too, even when it has no line renderer.
  strand.SetGradientColorArray(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
}

void CharScripts::SetGradient(float r1, float g1, float b1, float r2, float g2, float b2, float r3,
                              float g3, float b3, float r4, float g4, float b4, float r5, float g5,
                              float b5, float r6, float g6, float b6, float r7, float g7, float b7,
                              float r8, float g8, float b8) {
  const std::array<Color, 8> c = {Color{r1, g1, b1, 1}, Color{r2, g2, b2, 1}, Color{r3, g3, b3, 1},
                                  Color{r4, g4, b4, 1}, Color{r5, g5, b5, 1}, Color{r6, g6, b6, 1},
                                  Color{r7, g7, b7, 1}, Color{r8, g8, b8, 1}};
  // The shared colours are updated even if there are no strands yet. The loading routine calls
  // ColourStrand directly and does not pass through here.
  GlobalValue::color1 = c[0];
  GlobalValue::color2 = c[1];
  GlobalValue::color3 = c[2];
  GlobalValue::color4 = c[3];
  GlobalValue::color5 = c[4];
  GlobalValue::color6 = c[5];
  GlobalValue::color7 = c[6];
  GlobalValue::color8 = c[7];
  for (auto& strand : ListMyRope)
    if (strand) ColourStrand(*strand, c);
}

// Looks up the built-in palette of a character. For an unknown id it returns false and leaves out
// untouched, so a caller must not read an uninitialised array without testing the result.
bool CharScripts::GradientFor(const std::string& id, std::array<float, 24>& out) {
  using Row = std::array<float, 24>;
  // Eight red, green, blue triples in a row, in key order: the first colour here is 0.88, 0.4, 0.
  // The line breaks do not follow the triples in the other rows.
  static const Row kChar1 = {0.88f, 0.4f, 0,    0.9f,  0.46f, 0, 0.92f, 0.54f, 0, 1, 0.76f, 0.21f,
                             0.97f, 0.7f, 0.1f, 0.95f, 0.65f, 0, 0.97f, 0.74f, 0, 1, 0.8f,  0};
  static const Row kChar2 = {0.63f, 0,     0.08f, 0.69f, 0.07f, 0.11f, 0.81f, 0.2f,
                             0.16f, 0.93f, 0.34f, 0.22f, 1,     0.55f, 0.45f, 1,
                             0.33f, 0.17f, 1,     0.25f, 0.1f,  1,     0.13f, 0};
  static const Row kChar3 = {0.47f, 0.26f, 0.12f, 0.5f,  0.3f,  0.14f, 0.53f, 0.31f,
                             0.15f, 0.67f, 0.44f, 0.26f, 0.63f, 0.41f, 0.22f, 0.58f,
                             0.37f, 0.18f, 0.6f,  0.38f, 0.19f, 0.63f, 0.41f, 0.21f};
  static const Row kChar4 = {0.16f, 0.4f,  0.82f, 0.18f, 0.44f,  0.83f, 0.21f, 0.5f,
                             0.86f, 0.25f, 0.26f, 0.88f, 0.145f, 0.78f, 1,     0.31f,
                             0.68f, 0.93f, 0.35f, 0.78f, 0.96f,  0.4f,  0.85f, 1};
  static const Row kChar5 = {0,      0,      0,      0.045f, 0.045f, 0.045f, 0.11f, 0.11f,
                             0.11f,  0.175f, 0.175f, 0.175f, 0.47f,  0.47f,  0.47f, 0.124f,
                             0.124f, 0.124f, 0.202f, 0.202f, 0.202f, 0.3f,   0.3f,  0.3f};
  static const Row kChar6 = {0.29f, 0.13f, 0.1f,  0.32f, 0.15f,  0.1f,  0.35f, 0.16f,
                             0.11f, 0.39f, 0.18f, 0.11f, 0.62f,  0.29f, 0.11f, 0.47f,
                             0.22f, 0.12f, 0.5f,  0.24f, 0.125f, 0.56f, 0.26f, 0.13f};
  static const Row kChar9 = {0.429f, 0.21f, 0.64f, 0.488f, 0.24f, 0.71f, 0.55f, 0.27f,
                             0.77f,  0.67f, 0.31f, 0.88f,  0.81f, 0.35f, 1,     0.63f,
                             0.31f,  1,     0.68f, 0.34f,  1,     0.74f, 0.37f, 1};
  // char7 shares the row of char3 and char8 that of char6, so editing either row changes two
  // characters.
  static const std::vector<std::pair<std::string, const Row*>> table = {
      {"char1", &kChar1}, {"char2", &kChar2}, {"char3", &kChar3},
      {"char4", &kChar4}, {"char5", &kChar5}, {"char6", &kChar6},
      {"char7", &kChar3}, {"char8", &kChar6}, {"char9", &kChar9},
  };
  for (const auto& [key, row] : table)
    if (key == id) {
      out = *row;
      return true;
    }
  return false;
}

void CharScripts::SetAllGradient() {
  std::array<float, 24> v;
  // Without a palette both the strands and the shared colours stay as they were.
  if (!GradientFor(GlobalValue::sttCHAR, v)) return;
  SetGradient(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
              v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23]);
}

// ---- Saving. ----------------------------------------------------------------------------------

CharacterDataJson CharScripts::BuildCharacterData() const {
  CharacterDataJson record;
  record.CharacterNo = CharacterDataJson::CharacterNoFor(GlobalValue::sttCHAR);
  // Records are appended in strand order without an anchor number, and loading relies on that
  // order. Called during a build, this captures just the strands made so far.
  for (const auto& strand : ListMyRope)
    if (strand) record.HairDataList.push_back(strand->GetHairData());
  return record;
}

void CharScripts::SaveCharacterData() {
  // Uses the same naming as LoadDefaultData: for char3 the name is "Default_char3".
  SaveAndLoadData::SaveJson("Default_" + GlobalValue::sttCHAR, BuildCharacterData());
}

}  // namespace salon
