#include "scenes/cut/tool_tab_group.h"

#include "platform/ui/ui_image.h"
#include "scenes/cut/cut_scene_controller.h"

namespace salon {

void ToolTabGroup::Start() {
  platform::Ref<ToolTabGroup> self(this);
  for (size_t i = 0; i < tabs.size(); ++i) {
    const int index = static_cast<int>(i);
    tokens_.push_back(tabs[i].button ? tabs[i].button->onClick.Add([self, index] {
      if (self) self->Open(index);
    })
                                     : 0);
  }
  StartRoutine(OpenFirstTab());
}

platform::Routine ToolTabGroup::OpenFirstTab() {
  // Every group stays shown through the first frame so that each tool button starts and hears
  // the tutorial's steps, also while its group is hidden.
  co_await platform::NextFrame{};
  Open(openTab);
}

void ToolTabGroup::OnDestroy() {
  for (size_t i = 0; i < tabs.size() && i < tokens_.size(); ++i)
    if (tabs[i].button) tabs[i].button->onClick.Remove(tokens_[i]);
}

void ToolTabGroup::Open(int index) {
  if (index < 0 || index >= static_cast<int>(tabs.size())) return;
  openTab = index;
  for (size_t i = 0; i < tabs.size(); ++i) {
    const bool open = static_cast<int>(i) == index;
    if (tabs[i].tools) tabs[i].tools->SetActive(open);
    if (tabs[i].button)
      if (auto* image = tabs[i].button->GetComponent<platform::UIImage>())
        image->sprite = open ? tabs[i].chosen : tabs[i].resting;
  }
  if (controller) controller->OnPinks(index);
}

}  // namespace salon
