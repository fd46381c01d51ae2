#include "hair/strand_prefab.h"

#include "content_paths.h"

#include <array>
#include <memory>

#include "hair/floating_bubble.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/hair_strand_builder.h"
#include "hair/simple_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"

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

// The same for a texture (particle pictures live in materials).
struct LazyTexture {
  std::string path;
  bool tried = false;
  platform::TextureRef texture;
  const platform::TextureRef& Get() {
    if (!tried) {
      tried = true;
      texture = platform::Texture::Load(path);
      if (!texture) platform::Log::Error("Effect picture missing: " + path);
    }
    return texture;
  }
};

// Falling hair: a short burst of small locks that tumble down from the finger and fade, drawn
// with the picture of the tool in the strand's finish (the strand sets the material). Scissors
// and trimmer drop the cut-off piece of the strand itself (CutPiece); their burst is only a few
// loose snips around it.
PrefabRef MakeHairDropPrefab(const std::string& name, const std::string& picturePath,
                             platform::MinMax size = {0.45f, 0.65f}) {
  auto picture = std::make_shared<LazyTexture>();
  picture->path = picturePath;
  return platform::MakePrefab(name, [picture, size](GameObject& go) {
    auto* ps = go.AddComponent<platform::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.1f;
    ps->rateOverTime = 0;
    ps->bursts = {{0, 3}};
    ps->startLifetime = {0.8f, 0.95f};
    ps->startSpeed = {0.8f, 1.6f};
    ps->startSize = size;
    ps->startRotation = {-30, 30};
    ps->angularVelocity = {-120, 120};
    ps->shape = platform::ParticleShape::Cone;
    ps->direction = {0, 1};
    ps->shapeAngle = 60;
    ps->shapeRadius = 0.1f;
    ps->gravityModifier = 0.9f;
    ps->useColorOverLifetime = true;
    ps->colorOverLifetime.SetKeys({{platform::Color::white(), 0}, {platform::Color::white(), 1}},
                                  {{1, 0}, {1, 0.65f}, {0, 1}});
    ps->material = platform::Material::Create("HairDrop");
    ps->material->SetMainTexture(picture->Get());
    ps->sortingOrder = 25;
  });
}

// In front of the hair, like the other effects on it.
constexpr int kBubbleSortingOrder = 20;

// A soap bubble: tagged "Bubble" so the cut scene's dryer finds it, with a 2D body that stays off
// while the bubble rides its node and carries it once the dryer blows it off.
PrefabRef MakeBubblePrefab(const std::string& name, const std::string& picturePath) {
  auto picture = std::make_shared<LazySprite>();
  picture->path = picturePath;
  return platform::MakePrefab(name, [picture](GameObject& go) {
    go.SetTag(FloatingBubble::kTag);
    auto* sr = go.AddComponent<platform::SpriteRenderer>();
    sr->sprite = picture->Get();
    sr->sortingOrder = kBubbleSortingOrder;
    auto* body = go.AddComponent<platform::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    go.AddComponent<FloatingBubble>();
  });
}

struct StrandEffects {
  std::vector<PrefabRef> bubbles;
  PrefabRef smoke, snow, light;
  PrefabRef dropScissors, dropTrimmer, dropShave;
  // Falling-hair pictures by finish (normal, ice, sun) and tool (scissors, trimmer, razor).
  std::array<std::array<std::shared_ptr<LazyTexture>, 3>, 3> dropPictures;
  std::shared_ptr<LazySprite> stubble;
};

// One material per finish, holding every tool's falling-hair picture in that finish.
platform::MaterialRef MakeDropMaterial(const StrandEffects& fx, int finish, const char* name) {
  platform::MaterialRef m = platform::Material::Create(name);
  const auto& pictures = fx.dropPictures[static_cast<size_t>(finish)];
  m->SetMainTexture(pictures[0]->Get());
  m->SetTexture(HairController::kDropPictureScissors, pictures[0]->Get());
  m->SetTexture(HairController::kDropPictureTrimmer, pictures[1]->Get());
  m->SetTexture(HairController::kDropPictureShave, pictures[2]->Get());
  return m;
}

const StrandEffects& Effects() {
  static const StrandEffects effects = [] {
    StrandEffects e;
    for (int i = 1; i <= 4; ++i)
      e.bubbles.push_back(
          MakeBubblePrefab("Bubble" + std::to_string(i), "Effects/Bubble" + std::to_string(i)));
    e.smoke = MakePictureEffectPrefab("SmokeParticle", "Effects/Smoke");
    e.snow = MakePictureEffectPrefab("SnowParticle", "Effects/Snow");
    e.light = MakePictureEffectPrefab("LightParticle", "Effects/Light");
    e.dropScissors = MakeHairDropPrefab("HairDrop_Scissors",
                                        content::HairDrop("Scissors", "Normal"), {0.16f, 0.26f});
    e.dropTrimmer = MakeHairDropPrefab("HairDrop_Trimmer", content::HairDrop("Trimmer", "Normal"),
                                       {0.16f, 0.26f});
    e.dropShave = MakeHairDropPrefab("HairDrop_Shave", content::HairDrop("Shave", "Normal"));
    for (size_t f = 0; f < 3; ++f)
      for (size_t t = 0; t < 3; ++t) {
        auto tex = std::make_shared<LazyTexture>();
        tex->path = content::HairDrop(content::kHairDropTools[t], content::kHairDropMaterials[f]);
        e.dropPictures[f][t] = tex;
      }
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
    // The curve points lie about 1.4 px apart at the usual window size; points that close on a
    // gentle bend add nothing but triangles for the rasteriser.
    line->minPointSpacing = 3.0f;
    // A pixel of fade along the edges keeps hair smooth at every window size.
    line->featherPixels = 1.0f;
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
    // The ice and sun pictures carry their finish's colours; the normal ones are tinted with
    // the strand's tip colour when they fall.
    hc->mat = MakeDropMaterial(fx, 0, "HairDrop");
    hc->matICE = MakeDropMaterial(fx, 1, "HairDropIce");
    hc->matSUN = MakeDropMaterial(fx, 2, "HairDropSun");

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
