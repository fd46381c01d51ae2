#include "scenes/clean/clean_mode_scripts.h"

#include <exception>

#include "app/global_value.h"
#include "app/scene_controller.h"
#include "app/sound_controller.h"
#include "app/tool_bar_highlight.h"
#include "app/ui_kit.h"
#include "character/char_scripts.h"
#include "character/character_reference_data.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "scenes/clean/create_dirt.h"

namespace salon {

namespace {

float SquaredDistance(const platform::Vector3& a, const platform::Vector3& b) {
  const platform::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void CleanModeScripts::Awake() {
  if (!instance) {
    instance = this;
    isInstance_ = true;
  }
  GlobalValue::currentScene = SceneType::CLEAN_SCENE;
}

void CleanModeScripts::Start() {
  GlobalValue::openPicture = false;
  // Opened straight from the command line, with nobody chosen yet: the first character visits.
  if (GlobalValue::sttCHAR.empty()) GlobalValue::sttCHAR = "char1";
  platform::Transform* marker = GlobalValue::isCharacterMale() ? myCharPos1.get() : myCharPos.get();
  if (CharScripts* chars = CharScripts::instance.get(); chars && marker) {
    const bool fresh = !chars->myChar;
    chars->LoadDefaultData(marker);
    // The walk starts from wherever the new character stands: put it at the room's door.
    if (fresh && chars->myChar) {
      const platform::Vector3 mark = marker->position();
      chars->myChar->transform()->SetPosition({entranceX, mark.y, mark.z});
    }
  } else {
    platform::Log::Error("CleanModeScripts: no character holder or marker; nobody walks in");
  }
  Subscribe();
  GlobalValue::hasReachStablePosition = false;
}

void CleanModeScripts::Subscribe() {
  for (size_t i = 0; i < ListTool.size(); ++i) {
    UIButton_Tavvo* tool = ListTool[i].get();
    if (!tool) continue;
    const std::string name = tool->gameObject()->name();
    subscriptions_.push_back({tool, tool->onClickEvent.Add([this, name](platform::AudioClipRef) {
                                ButtonListener(name);
                              })});
    if (i < 4)
      subscriptions_.push_back(
          {tool, tool->onClickEvent.Add([this](platform::AudioClipRef c) { PlaySound(c); })});
  }
  if (homeBtn)
    subscriptions_.push_back(
        {homeBtn, homeBtn->onClickEvent.Add([this](platform::AudioClipRef c) { HomeClick(c); })});
  if (nextBtn)
    subscriptions_.push_back(
        {nextBtn, nextBtn->onClickEvent.Add([this](platform::AudioClipRef c) { NextClick(c); })});
  if (SaveHairData) {
    saveToken_ = SaveHairData->onClick.Add([this] { SaveCharacterData(); });
    saveButton_ = SaveHairData;
  }
}

void CleanModeScripts::Unsubscribe() {
  for (Subscription& s : subscriptions_)
    if (s.button) s.button->onClickEvent.Remove(s.token);
  subscriptions_.clear();
  if (saveButton_) saveButton_->onClick.Remove(saveToken_);
  saveButton_.reset();
}

void CleanModeScripts::OnDestroy() {
  Unsubscribe();
  SetActiveButton.RemoveAll(this);
  if (isInstance_ && instance.get() == this) instance.reset();
}

void CleanModeScripts::Update() {
  DirtyNewStrands();
  if (GlobalValue::hasReachStablePosition) return;
  CharScripts* chars = CharScripts::instance.get();
  if (!chars || !chars->myChar) return;
  const platform::Vector3 at = chars->myChar->transform()->position();
  const bool arrived =
      (myCharPos1 && SquaredDistance(at, myCharPos1->position()) < epsilonDistance) ||
      (myCharPos && SquaredDistance(at, myCharPos->position()) < epsilonDistance);
  if (arrived) OnArrived();
}

void CleanModeScripts::OnArrived() {
  GlobalValue::hasReachStablePosition = true;
  if (platform::Settings::GetInt(GlobalValue::HasReachCleanScene, 0) == 0) {
    GlobalValue::isOnTutorialMode = true;
    // One tap on next would skip the washing lesson for good: it opens once the lesson is over.
    if (nextBtn) nextBtn->SetInteractable(false);
    SetActiveButton.Add(this, &CleanModeScripts::OpenNextAfterTutorial);
    SetActiveTools(platform::Settings::GetInt(GlobalValue::CurrentToolStepTutorial, kFirstStep));
    platform::Settings::SetInt(GlobalValue::HasReachCleanScene, 1);
    platform::Settings::Save();
    return;
  }
  GlobalValue::isOnTutorialMode = false;
  for (auto& tool : ListTool)
    if (tool) tool->SetInteractable(true);
  SetNavigationPressable(true);
  if (hoaSen) hoaSen->SetEnabled(true);
  if (platform::Settings::GetInt(GlobalValue::CurrentToolStepTutorial, kFirstStep) <= 5)
    platform::Settings::SetInt(GlobalValue::CurrentToolStepTutorial, kStepAfterCleaning);
}

void CleanModeScripts::OpenNextAfterTutorial(int step) {
  if (step >= kStepAfterCleaning && nextBtn) nextBtn->SetInteractable(true);
}

void CleanModeScripts::SetNavigationPressable(bool on) {
  if (nextBtn) nextBtn->SetInteractable(on);
  if (homeBtn) homeBtn->SetInteractable(on);
}

void CleanModeScripts::DirtyNewStrands() {
  CharScripts* chars = CharScripts::instance.get();
  if (!chars) return;
  if (chars->ListMyRope.size() < strandsSeen_) strandsSeen_ = 0;  // a new character
  for (; strandsSeen_ < chars->ListMyRope.size(); ++strandsSeen_) {
    HairController* strand = chars->ListMyRope[strandsSeen_].get();
    // Back hair hangs behind the head and the body: dirt there would show through them.
    if (!strand || strand->isBackHair) continue;
    for (auto& node : strand->hairNodeList) {
      // A node that came back from the cut scene keeps the dirt decision it had.
      if (!node || node->GetComponent<CreateDirt>()) continue;
      auto* dirt = node->gameObject()->AddComponent<CreateDirt>();
      dirt->dirt = dirtTemplates;
      dirt->strand = strand;
    }
  }
  // The hair the character shows when it appears may be dirty; a node hidden then only shows
  // once grown, and grown hair is clean (its dirt would start in the middle of the styling).
  // A strand hides its unused length by hiding one node that carries the rest of the chain, so
  // the nodes below it are hidden too while still marked active themselves.
  if (dirtDecided_ || !chars->hasInitedHair || !chars->myChar ||
      !chars->myChar->gameObject()->activeInHierarchy())
    return;
  dirtDecided_ = true;
  for (const auto& strand : chars->ListMyRope) {
    if (!strand) continue;
    for (auto& node : strand->hairNodeList)
      if (node && !node->gameObject()->activeInHierarchy())
        if (auto* dirt = node->GetComponent<CreateDirt>()) dirt->mayGetDirty = false;
  }
}

void CleanModeScripts::ButtonListener(const std::string& btnName) {
  std::vector<platform::GameObject*> entries;
  platform::GameObject* chosen = nullptr;
  for (auto& tool : ListTool) {
    if (!tool) continue;
    entries.push_back(tool->gameObject());
    if (tool->gameObject()->name() == btnName) chosen = tool->gameObject();
  }
  ToolBarHighlight::Highlight(entries, chosen);
}

void CleanModeScripts::PlaySound(const platform::AudioClipRef& clip) {
  if (!clip) return;
  // The shower leaves the effects source looping; a click must play once.
  if (SoundController* sound = SoundController::instance.get(); sound && sound->effectAudioSource)
    sound->effectAudioSource->loop = false;
  ui::PlayClick(clip);
}

void CleanModeScripts::HomeClick(const platform::AudioClipRef& clickSound) {
  PlaySound(clickSound);
  StopAllRoutines();
  if (nextBtn) nextBtn->SetInteractable(false);
  GlobalValue::CurrentPickedTool = ToolEnum::None;
  LoadScene("ChooseCharScene");
}

void CleanModeScripts::NextClick(const platform::AudioClipRef& clickSound) {
  PlaySound(clickSound);
  if (homeBtn) homeBtn->SetInteractable(false);
  StopAllRoutines();
  GlobalValue::CurrentPickedTool = ToolEnum::None;
  platform::Settings::Save();
  LoadScene("CutScene");
}

void CleanModeScripts::LoadScene(const std::string& sceneName) {
  // Logged, and covered with the same fade as every other change of salon scene.
  LoadSalonScene(sceneName);
}

void CleanModeScripts::SaveCharacterData() {
  if (!CharScripts::instance) return;
  // A failed write is already logged where it happened; the room carries on either way.
  try {
    CharScripts::instance->SaveCharacterData();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("CleanModeScripts: the hairstyle was not saved: ") + e.what());
  }
}

}  // namespace salon
