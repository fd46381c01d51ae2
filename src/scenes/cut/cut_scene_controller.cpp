/*
 * Runs the cut room while it is loaded: the tool in use, padlocks and popups, the first-visit
 * tutorial, the spray and dryer effects, and the ways out. Start wires the buttons; from then on a
 * press writes the tool's object name to GlobalValue::TOOL_USING, and TouchBegin, TouchMove and
 * TouchEnd read that name to decide what a stroke does. Unlocking runs from a padlock press
 * through the popup to GlobalValue::itemUnlocked, which Update polls before it starts the routine
 * that opens the lock. Both exits stop the running routines and clear the picked tool before the
 * next scene loads.
 */
#include "scenes/cut/cut_scene_controller.h"

#include <algorithm>

#include "app/global_value.h"
#include "app/scene_controller.h"
#include "app/sound_controller.h"
#include "app/tool_bar_highlight.h"
#include "app/ui_button_tavvo.h"
#include "app/ui_kit.h"
#include "character/char_scripts.h"
#include "hair/hair_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "scenes/cut/select_color.h"
#include "services/ads_bridge_script.h"
#include "unlock/lock_item_button.h"
#include "unlock/lock_item_manager.h"
#include "unlock/unlock_popup_manager.h"

namespace salon {

using platform::GameObject;
using platform::Ref;
using platform::Settings;

namespace {

// These are object names from CutToolTabs, because TOOL_USING holds the name of the pressed
// object. The dryer's object is "Tool_Wind2" although its skeleton is "Tool_Wind", so renaming the
// object in the table without changing it here would silence the dryer.
constexpr const char* kSpray = "Tool_Spray";
constexpr const char* kDryer = "Tool_Wind2";
constexpr const char* kLinkTag = "Link";
constexpr const char* kBubbleTag = "Bubble";

// Gives null when there is no sound controller or it has no effect source, so callers test the
// result before using it.
platform::AudioSource* EffectSource() {
  SoundController* sound = SoundController::instance.get();
  return sound ? sound->effectAudioSource.get() : nullptr;
}

bool IsSprayOrDryer(const std::string& tool) {
  return tool == kSpray || tool == kDryer;
}

// Null in, null out, so the result of a failed lookup can be passed straight on.
platform::Button* ButtonOf(GameObject* tool) {
  return tool ? tool->GetComponent<platform::Button>() : nullptr;
}

// Finds the padlock by the child name "Lock", the name the scene builder gives it. Null means no
// tool or no such child.
GameObject* LockOf(GameObject* tool) {
  platform::Transform* lock = tool ? tool->transform()->Find("Lock") : nullptr;
  return lock ? lock->gameObject() : nullptr;
}

void SetTabSize(const Ref<platform::Button>& tab, platform::Vector2 size) {
  if (tab) platform::RectTransform::Of(tab->gameObject())->SetSizeDelta(size);
}

}  // namespace

// Only the first controller to wake takes the shared instance. It remembers this in isPrimary_, so
// that a duplicate being destroyed does not clear the pointer of the one still in use.
void CutSceneController::Awake() {
  if (!instance) {
    instance = this;
    isPrimary_ = true;
  }
  platform::Log::Info("=================" + std::to_string(Settings::GetInt(CutScene, 0)));
}

// Takes back every handler that points at this object, since a button or the ads bridge could
// otherwise call into it after it is gone. Removing the interstitial handlers does nothing when
// none were added.
void CutSceneController::OnDestroy() {
  SetActiveButton.RemoveAll(this);
  SubscribeInterstitial(false);
  for (UIButton_Tavvo* button :
       {backBtn.get(), nextBtn.get(), closeColorPopupBtn.get(), closeUnlockItemPopupBtn.get()})
    if (button) button->onClickEvent.RemoveAll(this);
  // lockButtons_ and lockTokens_ run in parallel: token i was issued by button i. Entries must be
  // added to both together.
  for (size_t i = 0; i < lockButtons_.size(); ++i)
    if (lockButtons_[i]) lockButtons_[i]->onClick.Remove(lockTokens_[i]);
  for (auto& click : toolClicks_)
    if (click.button) click.button->onClick.Remove(click.token);
  if (isPrimary_) instance = nullptr;
}

// The order matters in places: the tools are set up before a leftover itemUnlocked is cleared, and
// the tutorial listener is added before the routine that makes the first step.
void CutSceneController::Start() {
  if (GreyBG) GreyBG->SetActive(false);
  if (!btnGroup.empty()) SetTabSize(btnGroup[0], {100, 120});
  GlobalValue::TOOL_USING = "";
  GlobalValue::HasPickedColor = false;
  // A panel found by name replaces the reference wired by the builder; when the search finds
  // nothing, the wired one stays.
  if (GameObject* panel = GameObject::Find("PopUpItemPanel")) PopupCheckTool = panel;
  if (GameObject* board = GameObject::Find("PopUpItemClickedColor")) PopupCheckColor = board;
  if (CharScripts* chars = CharScripts::instance.get()) {
    // With no character loaded yet, one is put at the stand. An empty sttCHAR falls back to
    // "char1", so there is an id to load by.
    if (!chars->myChar && characterStand) {
      if (GlobalValue::sttCHAR.empty()) GlobalValue::sttCHAR = "char1";
      chars->LoadDefaultData(characterStand.get());
    }
    if (chars->skeletonAnimation && chars->skeletonAnimation->state())
      chars->skeletonAnimation->state()->SetAnimation(0, "Idle_1", true);
  }
  GlobalValue::currentScene = SceneType::CUT_SCENE;
  SetupTools();
  Hide();
  GlobalValue::itemUnlocked = false;

  // is20 is set when a dryer stroke ends and cleared when a spray stroke ends. If it is still set
  // on entry, the disabled colliders of the links with particles are switched back on, which needs
  // the fresh list.
  RefreshLinks();
  if (GlobalValue::is20)
    for (auto& link : ListLink)
      if (link && HasParticles(link.get()))
        if (platform::CircleCollider2D* c = LinkCollider(link.get()); c && !c->enabled())
          c->SetEnabled(true);

  if (backBtn) backBtn->onClickEvent.Add(this, &CutSceneController::BackClick);
  if (nextBtn) nextBtn->onClickEvent.Add(this, &CutSceneController::NextClick);
  if (closeColorPopupBtn)
    closeColorPopupBtn->onClickEvent.Add(this, &CutSceneController::DisablePopupColorCheck);
  if (closeUnlockItemPopupBtn)
    closeUnlockItemPopupBtn->onClickEvent.Add(this, &CutSceneController::DisablePopupCheck);

  // A saved non-zero flag means the room was entered before: the tools are opened at once and the
  // tutorial is marked done. Otherwise the tutorial runs and both exits stay shut until it has
  // passed the last cut-scene tool.
  if (Settings::GetInt(GlobalValue::HasReachCutScene, 0) != 0) {
    for (auto& button : ListTool_UIButton)
      if (button) button->interactable = true;
    GlobalValue::isOnTutorialMode = false;
    Settings::SetInt(GlobalValue::CurrentToolStepTutorial, kTutorialDone);
  } else {
    GlobalValue::isOnTutorialMode = true;
    SetActiveButton.Add(this, &CutSceneController::OpenWayOutAfterTutorial);
    StartRoutine(FirstTutorialStep());
    // Written at the start of the first visit, not at the end of the tutorial, so a visit broken
    // off halfway still counts and the next one skips the lesson.
    Settings::SetInt(GlobalValue::HasReachCutScene, 1);
    Settings::Save();
    wayOutLocked_ = true;
    if (backBtn) backBtn->SetInteractable(false);
    if (nextBtn) nextBtn->SetInteractable(false);
  }
}

void CutSceneController::OpenWayOutAfterTutorial(int step) {
  // The tool buttons count the tutorial as over past the last cut-scene tool; so do back and
  // next, or a first visit could never be left.
  if (!GlobalValue::isOnTutorialMode || step <= kLastTutorialTool) return;
  // The flag must be cleared along with enabling the buttons: SetNavigationButtonOne consults it,
  // and the end of the next stroke would otherwise shut the next button again.
  wayOutLocked_ = false;
  if (backBtn) backBtn->SetInteractable(true);
  if (nextBtn) nextBtn->SetInteractable(true);
}

platform::Routine CutSceneController::FirstTutorialStep() {
  // The tool and tab buttons listen from their own start, which may come after this one.
  co_await platform::NextFrame{};
  SetActiveTools(kFirstTutorialStep);
}

// Polls for a reported unlock. Start and ShowUnlockPopUp both clear the flag, so a report seen
// here was raised after the scene started and after the latest padlock press.
void CutSceneController::Update() {
  if (!GlobalValue::itemUnlocked) return;
  platform::Log::Info("Item Unlocked");
  platform::Log::Info("Tool name: " + GlobalValue::currentItemToUnlock);
  LockItemManager::StoreReportedUnlock("CutSceneController");
  StartRoutine(UnlockTool(GlobalValue::currentItemToUnlock));
}

// Splits the tools by whether their object name is in the locked list. For example, if the list
// holds "Tool_Razor", that tool shows its padlock and a press opens the popup, while a tool not
// listed has its padlock hidden and its press chooses it. Without a LockItemManager the list is
// empty and nothing is locked.
void CutSceneController::SetupTools() {
  std::vector<std::string> locked;
  if (LockItemManager* locks = LockItemManager::instance.get())
    locked = locks->GetLockedItems(ItemType::Tool);
  Ref<CutSceneController> self(this);
  for (auto& tool : ListTool) {
    if (!tool) continue;
    const std::string name = tool->name();
    const bool isLocked = std::find(locked.begin(), locked.end(), name) != locked.end();
    GameObject* lock = LockOf(tool.get());
    if (isLocked) {
      // The lock lies over the tool and takes its presses, so a locked tool cannot be picked;
      // once it has flown away the presses reach the tool again.
      if (!lock) {
        platform::Log::Warning("CutSceneController: locked tool " + name + " has no Lock");
        continue;
      }
      lock->SetActive(true);
      auto* lockButton = lock->GetComponent<platform::Button>();
      // The builder's padlock is only a picture, so the button is added here the first time it is
      // needed.
      if (!lockButton) lockButton = lock->AddComponent<platform::Button>();
      lockButtons_.emplace_back(lockButton);
      // The handler holds a Ref and a copy of the name, so a press after the controller has gone
      // does nothing.
      lockTokens_.push_back(lockButton->onClick.Add([self, name] {
        if (self) self->ShowUnlockPopUp(name);
      }));
    } else {
      if (lock) lock->SetActive(false);
      if (platform::Button* button = ButtonOf(tool.get())) ListenToTool(button, name);
    }
  }
}

// Records what is being unlocked before the popup slides in. Update later reads
// currentItemToUnlock to find the tool, so the name must match the tool's object name.
void CutSceneController::ShowUnlockPopUp(const std::string& name) {
  GlobalValue::currentItemToUnlock = name;
  GlobalValue::currentItemTypeToUnlock = ItemType::Tool;
  GlobalValue::itemUnlocked = false;
  EnablePopupCheck();
}

// Prefers the popup manager's own opening when it sits on the wired panel; otherwise the panel is
// slid in directly, without the manager's dimmer. A coroutine still running in the manager's curCo
// is stopped in either case.
void CutSceneController::EnablePopupCheck() {
  UnlockPopupManager* popup = UnlockPopupManager::instance.get();
  if (popup && popup->gameObject() == PopupCheckTool.get())
    popup->EnablePopupCheck();  // the same slide, with the popup's dimmer
  else if (PopupCheckTool)
    platform::Tween::LocalMoveX(PopupCheckTool->transform(), kUnlockPanelOpenX, kSlideSeconds);
  if (popup && UnlockPopupManager::curCo.running()) popup->StopRoutine(UnlockPopupManager::curCo);
}

void CutSceneController::DisablePopupCheck(platform::AudioClipRef click) {
  // The popup's own close (on the same button) raises its notification and hides its dimmer.
  if (PopupCheckTool)
    platform::Tween::LocalMoveX(PopupCheckTool->transform(), kPanelClosed, kSlideSeconds);
  ui::PlayClick(click);
}

// Waits, swaps the padlock's picture for the open one, waits again, then lets the padlock fly off
// and gives the tool its normal press handler. The tool is tested again after each wait because it
// may have been destroyed in the meantime. StopAllRoutines, called by both exits, also ends this
// sequence.
platform::Routine CutSceneController::UnlockTool(std::string toolName) {
  // A copy of the list: a routine resumes across frames while the scene may change it.
  const std::vector<Ref<GameObject>> tools = ListTool;
  for (const auto& tool : tools) {
    if (!tool || tool->name() != toolName) continue;
    co_await platform::Wait{kWaitBeforeLockOpens};
    if (!tool) continue;
    GameObject* lock = LockOf(tool.get());
    auto* lockImage = lock ? lock->GetComponent<platform::UIImage>() : nullptr;
    if (lockImage && lockOpen) lockImage->sprite = lockOpen;
    co_await platform::Wait{kOpenLockShown};
    if (!tool) continue;
    // Looked up again rather than kept from before the wait, as the padlock may have been removed
    // during it.
    lock = LockOf(tool.get());
    if (lock) {
      // The tween finishes later, so its callback holds a Ref and not the bare pointer.
      Ref<GameObject> lockObject(lock);
      platform::Tween::LocalMove(lock->transform(), LockItemButton::kFlyAway,
                                 LockItemButton::kFlyAwaySeconds)
          .SetRelative()
          .OnComplete([lockObject] {
            if (lockObject) lockObject->SetActive(false);
          });
      // The lock no longer asks for the popup.
      for (size_t i = 0; i < lockButtons_.size(); ++i)
        if (lockButtons_[i] && lockButtons_[i]->gameObject() == lock)
          lockButtons_[i]->onClick.Remove(lockTokens_[i]);
    }
    // Only our own press handler is replaced: the tool button's picking of its tool stays.
    if (platform::Button* button = ButtonOf(tool.get())) ListenToTool(button, toolName);
  }
}

// Makes this controller's handler on a button the only one of its kind. An earlier handler is
// removed by its token first, so calling this twice for one button still gives one
// ButtonClickListener call per press.
void CutSceneController::ListenToTool(platform::Button* button, const std::string& name) {
  for (auto& entry : toolClicks_)
    if (entry.button == button) {
      button->onClick.Remove(entry.token);
      entry.button = nullptr;
    }
  // Drops the entries cleared just above, along with any other that no longer has a button.
  std::erase_if(toolClicks_, [](const ToolClick& c) { return !c.button; });
  Ref<CutSceneController> self(this);
  toolClicks_.push_back({button, button->onClick.Add([self, name] {
                           if (self) self->ButtonClickListener(name);
                         })});
}

// Makes the named tool current and moves the highlight to it. Choosing anything but spray or dryer
// also stops the links' pull left by the dryer.
void CutSceneController::ButtonClickListener(const std::string& name) {
  platform::Log::Info(name);
  GlobalValue::TOOL_USING = name;
  if (!IsSprayOrDryer(name)) TurnWindOff();
  // Every highlighted entry goes out, the pressed one too, so pressing the chosen tool again
  // replays its entrance.
  GameObject* chosen = nullptr;
  for (auto& tool : ListTool) {
    if (!tool || tool->transform()->childCount() == 0) continue;
    // The highlighted part is the tool's first child, which the builder makes the "Anim" object.
    // Adding another child before it would put the highlight on the wrong object.
    GameObject* entry = tool->transform()->GetChild(0)->gameObject();
    if (ToolBarHighlight::IsHighlighted(entry)) ToolBarHighlight::Out(entry);
    if (tool->name() == name) chosen = entry;
  }
  if (chosen) ToolBarHighlight::ShowUp(chosen);
}

// Rebuilds the list from the scene by tag, so links created or destroyed since the last call are
// accounted for.
void CutSceneController::RefreshLinks() {
  ListLink.clear();
  for (GameObject* link : GameObject::FindGameObjectsWithTag(kLinkTag)) ListLink.emplace_back(link);
}

bool CutSceneController::HasParticles(GameObject* link) {
  return link && link->GetComponent<platform::ParticleSystem>() != nullptr;
}

// The collider is not on the link itself but on the second child of its grandparent. Returns null
// if the hierarchy is shallower, has fewer than two children there, or that child has no circle
// collider.
platform::CircleCollider2D* CutSceneController::LinkCollider(GameObject* link) {
  platform::Transform* parent = link ? link->transform()->parent() : nullptr;
  platform::Transform* grand = parent ? parent->parent() : nullptr;
  if (!grand || grand->childCount() < 2) return nullptr;
  return grand->GetChild(1)->gameObject()->GetComponent<platform::CircleCollider2D>();
}

platform::LineRenderer* CutSceneController::LinkLine(GameObject* link) {
  platform::Transform* parent = link ? link->transform()->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<platform::LineRenderer>() : nullptr;
}

// Sets gravity to zero on the links that carry particles, after refreshing the list.
void CutSceneController::TurnWindOff() {
  RefreshLinks();
  for (auto& link : ListLink)
    if (link && HasParticles(link.get()))
      if (auto* body = link->GetComponent<platform::Rigidbody2D>()) body->SetGravityScale(0);
}

// Despite its name, this gives the links with particles the dryer's gravity. It works on the list
// as it stands, so TouchEnd refreshes the list before calling it.
void CutSceneController::TurnWindOff1() {
  for (auto& link : ListLink)
    if (link && HasParticles(link.get()))
      if (auto* body = link->GetComponent<platform::Rigidbody2D>())
        body->SetGravityScale(kDryerLinkGravity);
}

// Covers every listed link, with or without particles, unlike the gravity methods.
void CutSceneController::SetLinkCollidersEnabled(bool on) {
  for (auto& link : ListLink)
    if (platform::CircleCollider2D* c = link ? LinkCollider(link.get()) : nullptr)
      c->SetEnabled(on);
}

// Index 1 is the next button, as the builder fills the list with back first. Asking for "on"
// during the first visit's lock still leaves it off.
void CutSceneController::SetNavigationButtonOne(bool on) {
  // A stroke holds the button only while it lasts; the first visit's lock holds it longer.
  if (navigationButtons.size() > 1 && navigationButtons[1])
    navigationButtons[1]->interactable = on && !wayOutLocked_;
}

// Starts the looping wind sound for the spray or dryer; other tools do nothing here. The links'
// colliders are then on for the dryer and off for the spray.
void CutSceneController::TouchBegin() {
  const std::string& tool = GlobalValue::TOOL_USING;
  if (!IsSprayOrDryer(tool)) return;
  if (platform::AudioSource* source = EffectSource()) {
    source->clip = clips;
    source->loop = true;
    source->Play();
  }
  SetLinkCollidersEnabled(tool == kDryer);
}

// Refreshes the links on every move with spray or dryer, so links that appear during the stroke
// are treated too: their lines turn white and their colliders follow the tool. The dryer also
// gives each tagged bubble its own gravity. Whatever the tool, the next button is held for the
// rest of the stroke.
void CutSceneController::TouchMove() {
  const std::string& tool = GlobalValue::TOOL_USING;
  if (IsSprayOrDryer(tool)) {
    const bool dryer = tool == kDryer;
    RefreshLinks();
    for (auto& link : ListLink) {
      if (!link || !HasParticles(link.get())) continue;
      if (platform::LineRenderer* line = LinkLine(link.get()))
        if (line->material()) line->material()->SetColor("_Color", platform::Color::white());
      if (platform::CircleCollider2D* c = LinkCollider(link.get())) c->SetEnabled(dryer);
    }
    if (dryer) {
      bubbleList.clear();
      for (GameObject* bubble : GameObject::FindGameObjectsWithTag(kBubbleTag)) {
        bubbleList.emplace_back(bubble);
        if (auto* body = bubble->GetComponent<platform::Rigidbody2D>())
          body->SetGravityScale(kBubbleGravity);
      }
    }
  }
  SetNavigationButtonOne(false);
}

// Undoes what the stroke held. The spray leaves the links weightless and is20 off; the dryer
// leaves their colliders on, the dryer's gravity on those with particles, and is20 on, which Start
// reads on a later visit. Other tools only release the next button.
void CutSceneController::TouchEnd() {
  const std::string& tool = GlobalValue::TOOL_USING;
  platform::AudioSource* source = EffectSource();
  if (tool == kSpray) {
    if (source) {
      source->Stop();
      source->clip = nullptr;
      source->loop = false;
    }
    GlobalValue::is20 = false;
    TurnWindOff();
  } else if (tool == kDryer) {
    RefreshLinks();
    SetLinkCollidersEnabled(true);
    if (source) {
      source->Stop();
      source->clip = nullptr;
      source->loop = false;
    }
    GlobalValue::is20 = true;
    TurnWindOff1();
  }
  SetNavigationButtonOne(true);
}

void CutSceneController::EnablePopupColorCheck() {
  if (PopupCheckColor)
    platform::Tween::LocalMoveY(PopupCheckColor->transform(), kColorBoardOpenY, kSlideSeconds);
  if (GreyBG) GreyBG->SetActive(true);
}

// Sends the board back to kPanelClosed, the height at which the builder placed it, and lifts the
// dimmer that EnablePopupColorCheck put up.
void CutSceneController::DisablePopupColorCheck(platform::AudioClipRef click) {
  GlobalValue::IsOpenColorBoard = false;
  if (PopupCheckColor)
    platform::Tween::LocalMoveY(PopupCheckColor->transform(), kPanelClosed, kSlideSeconds);
  if (GreyBG) GreyBG->SetActive(false);
  ui::PlayClick(click);
}

void CutSceneController::ColorCl() {
  GlobalValue::TOOL_USING = "Tool_Color";
  SelectColor::isClicked = false;
}

// Records the tab and, if it is one of the listed ones, enlarges it and returns the others to
// resting size. With onPink 3, tab 3 becomes 100 x 125 and tabs 0, 2 and 4 become 100 x 105. Any
// other value is recorded but resizes nothing.
void CutSceneController::OnPinks(int onPink) {
  OnPink = onPink;
  static constexpr int kResized[] = {0, 2, 3, 4};
  if (std::find(std::begin(kResized), std::end(kResized), onPink) == std::end(kResized)) return;
  for (int tab : kResized) {
    if (tab >= static_cast<int>(btnGroup.size())) continue;
    SetTabSize(btnGroup[static_cast<size_t>(tab)],
               tab == onPink ? platform::Vector2{100, 125} : platform::Vector2{100, 105});
  }
}

// Acts only once the saved tutorial step is past 18: at 18 the tabs stay as they are, at 19 they
// can be pressed. interactBTNOff has no such condition.
void CutSceneController::interactBTNOn() {
  if (Settings::GetInt(GlobalValue::CurrentToolStepTutorial, 0) <= 18) return;
  for (int tab : {2, 0, 4})
    if (tab < static_cast<int>(btnGroup.size()) && btnGroup[static_cast<size_t>(tab)])
      btnGroup[static_cast<size_t>(tab)]->interactable = true;
}

void CutSceneController::interactBTNOff() {
  for (int tab : {2, 0, 4})
    if (tab < static_cast<int>(btnGroup.size()) && btnGroup[static_cast<size_t>(tab)])
      btnGroup[static_cast<size_t>(tab)]->interactable = false;
}

void CutSceneController::TurnOff() {
  GlobalValue::TOOL_USING = "";
  StopAllRoutines();
}

// Freezes the way out, returns the character to its looping idle and stops the controller's
// routines, including an unlock still waiting.
void CutSceneController::DisableAllNavButtons() {
  for (auto& button : navigationButtons)
    if (button) button->interactable = false;
  if (CharScripts* chars = CharScripts::instance.get())
    if (chars->skeletonAnimation && chars->skeletonAnimation->state())
      chars->skeletonAnimation->state()->SetAnimation(0, "Idle_1", true);
  StopAllRoutines();
}

void CutSceneController::EnableBTN(GameObject* object) {
  if (object) object->SetActive(true);
}

void CutSceneController::DisableBTN(GameObject* object) {
  if (object) object->SetActive(false);
}

void CutSceneController::Hide() {
  const bool boy = GlobalValue::isCharacterMale();
  for (auto& object : hiddenObject)
    if (object) object->SetActive(boy);
}

// Replaces whatever the shared effect source was playing. Looping is switched off because
// TouchBegin turns it on for the wind, and a sound played here should be heard once.
void CutSceneController::PlaySound(const platform::AudioClipRef& clip) {
  platform::AudioSource* source = EffectSource();
  if (!source) return;
  source->clip = clip;
  source->Play();
  source->loop = false;
}

void CutSceneController::LoadScene(const std::string& sceneName) {
  LoadSalonScene(sceneName);
}

// The next button is disabled so that a second exit cannot be started while the clean scene is
// loading.
void CutSceneController::BackClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  StopAllRoutines();
  if (nextBtn) nextBtn->SetInteractable(false);
  GlobalValue::CurrentPickedTool = ToolEnum::None;
  LoadScene("CleanScene");
}

// Adds or removes one handler for all four ad outcomes, so watched, cancelled, offline and no ad
// available all lead on. The flag makes a repeated call with the same value do nothing, which
// prevents the handlers from being added twice.
void CutSceneController::SubscribeInterstitial(bool on) {
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  if (on == interstitialSubscribed_) return;
  interstitialSubscribed_ = on;
  if (!bridge) return;
  if (on) {
    bridge->OnSuccessfulWatchAds.Add(this, &CutSceneController::OnShowInterstitialSuccess);
    bridge->OnCanceledWatchAds.Add(this, &CutSceneController::OnShowInterstitialSuccess);
    bridge->OnNoInternet.Add(this, &CutSceneController::OnShowInterstitialSuccess);
    bridge->OnNoAdsAvaiable.Add(this, &CutSceneController::OnShowInterstitialSuccess);
  } else {
    bridge->OnSuccessfulWatchAds.Remove(this, &CutSceneController::OnShowInterstitialSuccess);
    bridge->OnCanceledWatchAds.Remove(this, &CutSceneController::OnShowInterstitialSuccess);
    bridge->OnNoInternet.Remove(this, &CutSceneController::OnShowInterstitialSuccess);
    bridge->OnNoAdsAvaiable.Remove(this, &CutSceneController::OnShowInterstitialSuccess);
  }
}

// Disables both exits first, so only one request can be under way while the advertisement decides
// when the scene changes.
void CutSceneController::NextClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  if (nextBtn) nextBtn->SetInteractable(false);
  if (backBtn) backBtn->SetInteractable(false);
  StopAllRoutines();
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  if (!bridge) {
    // No advertising at all: the make-up scene follows at once, as after any outcome.
    OnShowInterstitialSuccess();
    return;
  }
  // Subscribing comes before the request, as an outcome reported during the call itself would
  // otherwise find no listener.
  SubscribeInterstitial(true);
  bridge->ShowInterstitialAds("CutScene_Next_Button");
}

// Unsubscribes before loading, so a second outcome reported for the same advertisement cannot load
// the scene again.
void CutSceneController::OnShowInterstitialSuccess() {
  SubscribeInterstitial(false);
  GlobalValue::CurrentPickedTool = ToolEnum::None;
  LoadScene("MakeUpScene");
}

}  // namespace salon
