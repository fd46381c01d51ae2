// One hair strand: owns its node chain, draws itself as one textured line of quadratic curves
// through the nodes, runs the picked tool every frame while the finger is down, opens and closes
// the gravity window, and keeps the look the tools give it (texture style, colours, length).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/global_value.h"
#include "hair/hair_data_json.h"
#include "hair/strand_line.h"
#include "hair/tool_context.h"
#include "hair/touch_frame.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene_manager.h"
#include "platform/render/gradient.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class HairNode;

class HairController : public platform::Component {
 public:
  static constexpr int kGradientSlots = 8;
  static constexpr int numberOfPoint = 10;
  static constexpr float kPhysicWindowSeconds = 3.0f;

  // ---- Structure (set by the strand template). ----
  platform::Ref<HairNode> hairRoot;
  std::vector<platform::Ref<HairNode>> hairNodeList;
  platform::Ref<platform::LineRenderer> lineRenderer;
  int maxHairNodeQty = 0;
  int currentHairNodeQty = 0;
  std::vector<platform::PrefabRef> bubbleList;
  platform::Ref<platform::SpriteRenderer> rootSpriteRenderer;
  platform::SpriteRef rootSprite;
  platform::PrefabRef snowParticle;
  platform::PrefabRef lightParticle;
  platform::PrefabRef hairDrop_Scissors;
  platform::PrefabRef hairDrop_Trimmer;
  platform::PrefabRef hairDrop_Shave;
  platform::MaterialRef mat;
  platform::MaterialRef matICE;
  platform::MaterialRef matSUN;

  // ---- Tool reach, in scene units. ----
  float soapRadius = 0.25f;
  float showerRadius = 0.7f;
  float towelRadius = 0.5f;
  float combRadius = 0.5f;
  float brushRadius = 0.25f;
  float maxRotateInWindAngle = 5.0f;
  float cut_Distance = 0.5f;
  float growHair_Distance = 0.5f;
  float curl_Distance = 0.25f;
  float magicCurl_Distance = 0.25f;
  float magic_Distance = 0.25f;
  float color_Distance = 0.25f;

  // ---- State. ----
  bool hasBubbleInHair = false;
  platform::Ref<platform::GameObject> windPar;
  platform::Vector3 EmitWindPosition;
  float lastEulerAngle = 999.0f;
  HairState previousHairState = HairState::None;
  bool isBackHair = false;
  platform::Ref<platform::Transform> parentTransform;
  bool isBeingPulled = false;
  float distanceToTouch = 0.0f;
  float currentDistanceToTouch = 0.0f;
  int touchNodeIndex = -1;
  float nodeToTouchDistance = 0.0f;
  bool isDisablePhysic = true;
  float physicTimer = 0.0f;
  platform::Ref<platform::Transform> circlePos;
  float circleRadius = 0.0f;
  // The face circle's hard radius: front strands are kept outside it (hair/hair_face_rule.h).
  float circleHardRadius = 0.0f;
  HairTextureState currentTextureState = HairTextureState::Straight_Normal;
  bool isThinningHair = true;
  int currentWavyIndex = 0;
  platform::Gradient gradient;
  std::array<platform::Color, kGradientSlots> gradientColorArray{};
  float huePoint_1 = 1.0f / 6.0f;
  float huePoint_2 = 1.0f / 3.0f;
  float huePoint_3 = 1.0f / 2.0f;
  float huePoint_4 = 2.0f / 3.0f;
  float huePoint_5 = 5.0f / 6.0f;
  platform::Ref<platform::GameObject> currentSmoke;
  bool canSpawnParticle = true;
  bool isGrowing = false;
  int currentGrowPoint = 0;
  platform::Vector3 p0, p1, p2, position;
  float t = 0.0f;
  float pointStep = 0.1f;
  // Said once that this strand has no bubble pictures.
  bool reportedNoBubbles = false;
  // The particle systems of `windPar`, found with it.
  std::vector<platform::Ref<platform::ParticleSystem>> windStreams;

  // ---- Lifecycle. ----
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // ---- Calls made by the character. ----
  void SetTransformParent(platform::Transform* ParentTransform);
  void SetLeftHair(bool isLeftHair);
  void SetFaceCircleCollider(platform::Transform* CirclePos, float CircleHardRadius,
                             float CircleSoftRadius);
  void SetBackHair(bool IsBackHair) { isBackHair = IsBackHair; }

  // ---- Gravity window. ----
  void EnablePhysicOnHair();
  void DisablePhysicOnHair();

  // ---- Touch notifications. ----
  void StartTouchOnScreen() {}
  void StopTouchOnScreen();
  void OnSceneLoaded(platform::Scene* scene, platform::LoadSceneMode mode);

  // ---- Line drawing. ----
  void UpdateHair_LineRenderer();
  void UpdateHair_LineRenderer_WhileGrowing();
  // The point count that matches q active nodes: 0, 2 for one node, else 10q - 8.
  static int PointCountFor(int q);

  // ---- Tool handlers, one per tool, run once per frame while the finger is down. Each is an
  // entry point to its tool in hair/tools, given this frame's touch and the room's context. ----
  using Handler = void (HairController::*)();
  // The handler of a tool; null for the tools that do nothing on the strand.
  static Handler HandlerFor(ToolEnum tool);

  // The dragging tools: each pulls the node nearest the finger when the finger moved.
  void UpdateHair_Towel();
  void UpdateHair_Comb();
  void UpdateHair_Brush();
  // Nearest node to the finger's previous position within `touchRadius`; node 0 hands its pull to
  // node 1, back strands cannot be grabbed where the face covers them, and every node in reach
  // loses its bubble. The brush variant only takes nodes ahead of its movement.
  void CalculateDistanceToTouch(float touchRadius);
  void CalculateDistanceToTouch_Brush(float touchRadius);
  void PullHair_HairMode(int PullHairNodeIndex, platform::Vector2 PullVector);
  void PullHair_ChainMode(int PullHairNodeIndex, platform::Vector2 PullVector);

  // The style tools change the style and keep the finish; the colour tool paints every node in
  // reach and removes a magic finish; the magic tools whiten the strand and give it their finish.
  void UpdateHair_WavyHair();
  void UpdateHair_StraightenHair();
  void UpdateHair_CurlHair();
  void UpdateHair_BraidHair();
  void UpdateHair_ColorHair();
  void UpdateHair_Magic_1();
  void UpdateHair_Magic_2();
  platform::Routine Coroutine_SpawnSnowOnHair(int nodeIndex);
  platform::Routine Coroutine_SpawnLightOnHair(int nodeIndex);
  // The first active node whose sum distance to the finger is below `reach`; -1 for none.
  int FirstNodeInReach(float reach) const;

  // ---- Washing and drying. ----
  // The tint the shower gives wet hair.
  static constexpr platform::Color kWetHairColor{0.7f, 0.7f, 0.7f, 1.0f};
  // The point the dryer's wind effect aims at (right in front of the face it blows at the
  // viewer instead).
  static constexpr platform::Vector3 kWindLookTarget{0.0f, 0.8f, 0.0f};
  // The soap puts a bubble on every bubble-free active node in reach.
  void UpdateHair_Soap();
  // Called by the shower object while it is dragged: wets a strand within reach of its x, swings
  // it straight down and washes its bubbles off one node at a time.
  void UpdateHair_OnShower(platform::Color newColor, float ShowerPosX);
  platform::Routine Coroutine_OnShower(platform::Color newColor);
  // Dryer and spray: blow the strand away from the finger and dry it; clear bubbles.
  void UpdateHair_OnWind();
  platform::Routine Coroutine_DestroyBubble();

  // ---- Cutting and growing. ----
  // Drawing orders of the stubble picture after a full trim.
  static constexpr int kBackStubbleOrder = 0;
  static constexpr int kFrontStubbleOrder = 8;
  // Texture names in the falling-hair materials (`mat`, `matICE`, `matSUN`): each material holds
  // one picture per cutting tool in its finish.
  static constexpr const char* kDropPictureScissors = "_Scissors";
  static constexpr const char* kDropPictureTrimmer = "_Trimmer";
  static constexpr const char* kDropPictureShave = "_Shave";
  static constexpr float kGrowStepSeconds = 0.03f;
  void UpdateHair_CutThinningHair();
  void UpdateHair_CutStraightHair();
  void UpdateHair_TrimmingHair();
  void UpdateHair_ShavingHair();
  void UpdateHair_GrowingHair();
  // A growth step finishes on its own after the finger lifts.
  void UpdateHair_OnStopGrowingHair() {}
  // Nearest active node to the finger (sum distance) within `cut_Distance`, into
  // `touchNodeIndex`; `tutorialStep` >= 0 is reported every time a nearer node is found.
  void SearchNodeToCut(int tutorialStep);
  // Keeps nodes 0 to cutIndex; the cut-off hair falls at the finger.
  void CutHair(int cutIndex);
  // The whole strand goes; a front strand shows stubble at its root.
  void TrimAllHair();
  // Shows the stubble at the root, in the root's colour, in front of the head for a front strand.
  void ShowStubble();
  // Removes the stubble, if shown.
  void ShaveHair();
  platform::Routine DropHair_Scissors();
  platform::Routine DropHair_Trimmer();
  platform::Routine DropHair_Shave();
  // Draws the newest segment point by point over 0.3 s.
  platform::Routine Coroutine_GrowHair();

  // Release of the dryer (the hair falls back) and of the spray (the blown shape stays).
  void UpdateHair_OffWind();
  void UpdateHair_OffWindAndFreeze();

  // ---- Textures and colours. ----
  int GetIndexForTextureFromLength() const;
  void UpdateTextureForHair();
  void SetColorForHair(int nodeIndex);
  void SetGradient();
  void SetGradientColorArray(platform::Color color1, platform::Color color2, platform::Color color3,
                             platform::Color color4, platform::Color color5, platform::Color color6,
                             platform::Color color7, platform::Color color8);
  platform::Color GetRandomColorFromColor(platform::Color sourceColor, int gradientIndex) const;
  float GetHueOfBrighterColor(float sourceHue, float brighterValue) const;
  static float GetSaturationOfBrighterColor(float sourceSaturation, float brighterValue);
  static float GetValueOfBrighterColor(float sourceValue, float brighterValue);

  // ---- Save and restore. ----
  HairDataJson GetHairData() const;
  HairGradient GetHairGradient() const;
  // Returns false, logs an error and leaves the strand as it is when the record does not fit
  // this strand (fewer than 8 colours or alphas, more nodes than the strand, unknown state).
  bool LoadHairData(const HairDataJson& hairData);
  void SetHairGradient(const HairGradient& hairGradient);
  static int GetIntFromColor(platform::Color color) { return salon::GetIntFromColor(color); }
  static platform::Color GetColorFromInt(int colorInt) { return salon::GetColorFromInt(colorInt); }

  // World position of node i of the list; past the end, the tip marker below the last node.
  platform::Vector3 NodePosition(int i) const;

 private:
  // Touch start and end of the live TouchController, and the scene-loaded notification.
  void Subscribe();
  void SubscribeTouch();
  void UnsubscribeTouch();
  using ToolFn = void (*)(HairController&, const TouchFrame&, const HairToolContext&);
  // Runs a tool with this frame's touch and the room's tool context.
  void RunTool(ToolFn tool);
  // Where the finger is this frame; the origin without a touch controller.
  static platform::Vector2 FingerNow();
  void DrawLine(bool growing);
  platform::Vector3 TipPosition(int lastActive) const;
  static const std::array<float, kGradientSlots>& KeyTimes();

  bool subscribedSceneLoaded_ = false;
  bool started_ = false;
  // World positions of the active nodes and the tip, filled once per drawn line.
  std::vector<platform::Vector3> nodePositions_;
  // What the line shows now; a strand that did not move or change is not drawn again.
  StrandLineKey drawnFrom_;
};

}  // namespace salon
