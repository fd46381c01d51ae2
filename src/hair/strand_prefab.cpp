#include "hair/strand_prefab.h"

#include <memory>

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/hair_strand_builder.h"
#include "hair/simple_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

using platform::GameObject;
using platform::PrefabRef;

namespace {

// One picture per effect, loaded the first time an instance is built.
struct LazySprite {
  std::string path;
  bool tried = false;
  platform::SpriteRef sprite;
  const platform::SpriteRef& Get() {
    if (!tried) {
      tried = true;
      sprite = platform::Sprite::Load(path);
      if (!sprite) platform::Log::Error("Effect picture missing: " + path);
    }
    return sprite;
  }
};

struct StrandEffects {
  std::vector<PrefabRef> bubbles;
  PrefabRef smoke, snow, light;
  PrefabRef dropScissors, dropTrimmer, dropShave;
  std::shared_ptr<LazySprite> stubble;
};

const StrandEffects& Effects() {
  static const StrandEffects effects = [] {
    StrandEffects e;
    for (int i = 1; i <= 4; ++i)
      e.bubbles.push_back(MakePictureEffectPrefab("Bubble" + std::to_string(i),
                                                  "Effects/Bubble" + std::to_string(i)));
    e.smoke = MakePictureEffectPrefab("SmokeParticle", "Effects/Smoke");
    e.snow = MakePictureEffectPrefab("SnowParticle", "Effects/Snow");
    e.light = MakePictureEffectPrefab("LightParticle", "Effects/Light");
    e.dropScissors =
        MakePictureEffectPrefab("HairDrop_Scissors", "Effects/HairDrop/Scissors_Normal");
    e.dropTrimmer = MakePictureEffectPrefab("HairDrop_Trimmer", "Effects/HairDrop/Trimmer_Normal");
    e.dropShave = MakePictureEffectPrefab("HairDrop_Shave", "Effects/HairDrop/Shave_Normal");
    e.stubble = std::make_shared<LazySprite>();
    e.stubble->path = "Effects/HairRoot";
    return e;
  }();
  return effects;
}

}  // namespace

void EffectLifetime::Start() {
  started_ = true;
  StartRoutine(ReturnLater());
}

void EffectLifetime::OnEnable() {
  if (started_) StartRoutine(ReturnLater());
}

platform::Routine EffectLifetime::ReturnLater() {
  co_await platform::Wait{seconds};
  SimplePool::Despawn(gameObject());
}

PrefabRef MakePictureEffectPrefab(const std::string& name, const std::string& picturePath,
                                  int sortingOrder, float lifetimeSeconds) {
  auto picture = std::make_shared<LazySprite>();
  picture->path = picturePath;
  return platform::MakePrefab(name, [picture, sortingOrder, lifetimeSeconds](GameObject& go) {
    auto* sr = go.AddComponent<platform::SpriteRenderer>();
    sr->sprite = picture->Get();
    sr->sortingOrder = sortingOrder;
    if (lifetimeSeconds > 0) go.AddComponent<EffectLifetime>()->seconds = lifetimeSeconds;
  });
}

PrefabRef MakeStrandPrefab(const StrandTemplate& tmpl) {
  const StrandTemplate copy = tmpl;
  return platform::MakePrefab(tmpl.name, [copy](GameObject& go) {
    const StrandEffects& fx = Effects();
    auto* line = go.AddComponent<platform::LineRenderer>();
    line->widthMultiplier = 1.0f;
    // Full width along the lock, tapering into the tip picture of the texture.
    line->widthCurve = {{0.0f, kStrandLineWidth},
                        {0.85f, kStrandLineWidth * 0.9f},
                        {1.0f, kStrandLineWidth * 0.6f}};
    line->sortingOrder = kFrontHairSortingOrder;
    platform::MaterialRef m = platform::Material::Create("Hair");
    m->SetColor("_Color", platform::Color::white());
    line->SetMaterial(m);

    HairStrandEffects nodeEffects{fx.smoke, fx.snow, fx.light};
    HairStrandPieces pieces = BuildHairStrand(go, copy, nodeEffects);

    auto* hc = go.AddComponent<HairController>();
    hc->hairRoot = pieces.hairRoot;
    for (HairNode* n : pieces.hairNodeList) hc->hairNodeList.emplace_back(n);
    hc->lineRenderer = line;
    hc->maxHairNodeQty = copy.nodeCount;
    hc->currentHairNodeQty = copy.nodeCount;
    line->SetPositionCount(HairController::PointCountFor(hc->currentHairNodeQty));
    // Eight keys from the start, so that a strand saved before the character colours it still
    // writes a record that loads.
    hc->SetGradient();
    hc->bubbleList = fx.bubbles;
    hc->snowParticle = fx.snow;
    hc->lightParticle = fx.light;
    hc->hairDrop_Scissors = fx.dropScissors;
    hc->hairDrop_Trimmer = fx.dropTrimmer;
    hc->hairDrop_Shave = fx.dropShave;
    hc->mat = platform::Material::Create("HairDrop");
    hc->matICE = platform::Material::Create("HairDropIce");
    hc->matICE->SetColor("_Color", platform::Color::Hex("#BFF3FF"));
    hc->matSUN = platform::Material::Create("HairDropSun");
    hc->matSUN->SetColor("_Color", platform::Color::Hex("#FFD66B"));

    // The stubble after a full trim sits on the scalp point, hidden until then.
    GameObject* stubble = GameObject::Create("HairRootSprite", go.transform());
    auto* sr = stubble->AddComponent<platform::SpriteRenderer>();
    hc->rootSprite = fx.stubble->Get();
    sr->sprite = hc->rootSprite;
    sr->SetEnabled(false);
    hc->rootSpriteRenderer = sr;
  });
}

const PrefabRef& LongStrandPrefab() {
  static const PrefabRef p = MakeStrandPrefab(StrandTemplate::Long());
  return p;
}

const PrefabRef& ShortStrandPrefab() {
  static const PrefabRef p = MakeStrandPrefab(StrandTemplate::Short());
  return p;
}

}  // namespace salon
