// Fills a recycling item grid with the glasses pictures: one record per glasses item, named
// after it, none of them new. Ten lists per kind are kept, only the glasses list is filled.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "scenes/make_up/decor_item_cell_data.h"
#include "scenes/make_up/decor_item_popup.h"

namespace salon {

class DecorItemLoader : public platform::Component {
 public:
  platform::Ref<DecorItemPopup> osaPopup;
  std::vector<DecorItemCellData> decorFlowerListData, decorGlassListData, decorRingListData,
      decorHatListData, decorHeadbandListData, decorEardropListData, decorNecklaceListData,
      decorClothesListData, decorNecklaceBoyListData, decorEaringBoyListData;
  std::string imagePath;

  void Start() override;
  // Whatever stem is passed, the records go to the glasses list and there are GLASSES of them;
  // the pictures are looked up under the stem ("MakeUp/{stem}/{stem}{i}").
  void LoadDecorateItem(const std::string& itemType);
};

}  // namespace salon
