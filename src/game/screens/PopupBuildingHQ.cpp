/*
 * Shows the survivors and lets the player level up, employ, equip or reset the selected one. Open
 * stores the headquarters level and calls UpdatePopup, which rebuilds the list, finds the
 * selection again and passes it to ClickCharacterItem; that redraws the details and buttons.
 * Equipping, levelling and resetting change the records through a manager first and then run
 * UpdatePopup again. currentSelectCharacter is what the handlers act on, so it must be set before
 * a click is handled.
 */
#include "game/screens/PopupBuildingHQ.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Names.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/CharacterItemIndicator.h"
#include "game/screens/CharacterSelectList.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {

COMPONENT(PopupBuildingHQ, BuildingScreen) {
  SETTINGS(characterNameText, characterDescText, characterStateText, atkText, hpText, criText, characterImage, itemATK,
           itemHP, itemCRI, levelupButtonObj, levelupCostText, levelupDisableObj, levelupHintText, employButtonObj,
           employCostText, characterResetButton, characterList);
  HANDLERS(ClickLevelup, ClickEmploy, ClickCharacterReset);
  // ClickCharacterItem is overloaded, so the cast is needed to pick the version that takes the
  // tapped slot.
  c.Handler("ClickCharacterItem",
            static_cast<void (PopupBuildingHQ::*)(SceneObject&)>(&PopupBuildingHQ::ClickCharacterItem));
}

namespace {

std::string StatText(int stat, int item) {
  // A stat of 50 with an item of level 3 reads "50+3", and without an item just "50". The
  // parentheses matter, since + binds tighter than the conditional.
  return Util::GroupDigits(stat) + (item > 0 ? "+" + std::to_string(item) : "");
}

}  // namespace

void PopupBuildingHQ::Open(Vec2 position) {
  Popup::Open(position);
  const BuildingManager& buildings = BuildingManager::Instance();
  const auto data = buildings.GetData(Building::Type::HQ);
  // The cover, the hint and the level-up message compare against this stored value; UpdatePopup
  // does not read it anew.
  buildingLevel = data->currentData->EffectiveLevel();
  ShowBuilding(data, buildingLevel);
  AllowUpgrade(buildings.HqUpgradeAvialable());
  UpdatePopup();
}

void PopupBuildingHQ::UpdatePopup() {
  const SharedList<CharacterData> survivors = CharacterManager::Instance().GetCurrentCharacters();
  characterList->UpdateList(survivors);
  characterList->SetEvent(Bind(this, [this](const auto& survivor) { ClickCharacterItem(survivor); }));

  // By id: the roster may have made new records, or another save may have been loaded.
  int selected = 0;
  // With no selection the loop does not run, and with an id that is gone nothing matches. In both
  // cases the first survivor is selected, so the roster has to hold at least one.
  for (int i = 0; currentSelectCharacter && i < survivors.Count(); ++i) {
    if (survivors[i]->id == currentSelectCharacter->id) selected = i;
  }
  characterList->Focus(selected);
  ClickCharacterItem(survivors[selected]);
}

void PopupBuildingHQ::ClickCharacterItem(std::shared_ptr<CharacterData> survivor) {
  currentSelectCharacter = std::move(survivor);
  UpdateCharacterData();
}

void PopupBuildingHQ::ClickCharacterItem(SceneObject& slot) {
  const CharacterItemType type = slot.GetComponent<CharacterItemEquip>()->type;
  const int* equipped = currentSelectCharacter->currentData->ItemSlot(type);
  // A tap on a filled slot takes the item off, while a tap on an empty one opens the choice of
  // items for that type. A type without a slot gives null and counts as empty.
  if (equipped && *equipped > 0) {
    CharacterManager::Instance().CharacterUnEquipItem(currentSelectCharacter->id, type);
  } else {
    CharacterItemIndicator::OpenAt(slot, type);
  }
  UpdatePopup();
}

void PopupBuildingHQ::SelectItem(const CharacterItemData& item) {
  // The item's type and level are enough to equip it; its amount plays no part here.
  CharacterManager::Instance().CharacterEquipItem(currentSelectCharacter->id, item.type, item.level);
  UpdatePopup();
}

void PopupBuildingHQ::ClickLevelup() {
  // The click goes by the cover that UpdateButtons last set. Under the cover a message comes only
  // when the headquarters is too low for a level that exists; missing items alone are explained by
  // the hint text.
  if (!levelupDisableObj->ActiveSelf()) {
    CharacterManager::Instance().CharacterLevelup(currentSelectCharacter->id);
    UpdatePopup();
  } else if (const int level = currentSelectCharacter->currentData->level;
             level < CharacterManager::Instance().levelupCosts.Count() && buildingLevel < level) {
    // At the top no headquarters would help.
    PopupManager::Instance().MessageDialogue(NeedHigherHqText());
  }
}

void PopupBuildingHQ::ClickEmploy() {
  // The purchase redraws this screen, which lets go of the record.
  const auto model = currentSelectCharacter->modelData;
  GameManager::Instance().BuyCharacter(*model);
}

void PopupBuildingHQ::ClickCharacterReset() {
  const std::string question =
      TextManager::Format("question_reset_character", GameManager::Instance().characterResetCost,
                          TextManager::Get(currentSelectCharacter->modelData->name));
  // Nothing is reset yet; AnswerReset does that once the player has agreed.
  PopupManager::Instance().Message(question, true, Bind(this, &PopupBuildingHQ::AnswerReset));
}

std::string PopupBuildingHQ::UpgradeCondition() const { return TextManager::Get("hq_upgrade_condition"); }

void PopupBuildingHQ::UpdateCharacterData() {
  const CharacterData& survivor = *currentSelectCharacter;
  const CharacterCurrentData& saved = *survivor.currentData;
  characterNameText->text = LevelLabel(saved.level) + " " + TextManager::Get(survivor.modelData->name);
  characterDescText->text = TextManager::Get(survivor.modelData->desc);
  characterImage->sprite = CharacterManager::Instance().GetFaceSprite(survivor.id);
  itemATK->SetData(CharacterItemType::ATK, saved.itemATK);
  itemHP->SetData(CharacterItemType::HP, saved.itemHP);
  itemCRI->SetData(CharacterItemType::CRI, saved.itemCRI);
  atkText->text = StatText(survivor.statData.atk, saved.itemATK);
  hpText->text = StatText(survivor.statData.hp, saved.itemHP);
  criText->text = StatText(survivor.statData.cri, saved.itemCRI);
  characterStateText->text = StateText();
  UpdateButtons();
}

void PopupBuildingHQ::UpdateButtons() {
  const CharacterCurrentData& saved = *currentSelectCharacter->currentData;
  const bool employed = GameManager::Instance().HasCharacter(saved.id);
  levelupButtonObj->SetActive(employed);
  employButtonObj->SetActive(!employed);
  // Set before the early return below, so it is right for a survivor who is not employed as well.
  // At level 1 the button is hidden.
  characterResetButton->SetActive(saved.level > 1);
  if (!employed) {
    employCostText->text = Util::GroupDigits(currentSelectCharacter->modelData->cost);
    return;
  }
  const List<int>& costs = CharacterManager::Instance().levelupCosts;
  // The costs are indexed by the current level: with 10 entries, level 9 pays costs[9], while
  // level 10 has no entry and is the top.
  const bool canRise = saved.level < costs.Count();
  const bool equipped = saved.itemATK > 0 && saved.itemHP > 0 && saved.itemCRI > 0;
  levelupCostText->text = canRise ? Util::GroupDigits(costs[saved.level]) : "MAX Level";
  // A headquarters at level 4 lets a survivor rise from 4 to 5 but holds one who is at 5. All
  // three items must be worn too.
  levelupDisableObj->SetActive(!canRise || !equipped || buildingLevel < saved.level);
  // The hint names one obstacle in a fixed order: top level, headquarters, items. With a low
  // headquarters and an empty slot, the headquarters is named.
  if (!canRise) {
    levelupHintText->text = TextManager::Get("max_level");
  } else if (buildingLevel < saved.level) {
    levelupHintText->text = NeedHigherHqText();
  } else {
    levelupHintText->text = TextManager::Get(equipped ? "level_up_hint" : "level_up_needs_items");
  }
}

std::string PopupBuildingHQ::StateText() const {
  const BuildingManager& buildings = BuildingManager::Instance();
  const CharacterCurrentData& saved = *currentSelectCharacter->currentData;
  // Construction is named before production, and healing or waiting is looked at only when both
  // fields are 0. A value above 0 is the number of a Building::Type.
  if (saved.building > 0) {
    return TextManager::Format("character_state_build", buildings.GetName(static_cast<Building::Type>(saved.building)));
  }
  if (saved.working > 0) {
    const auto workplace = buildings.GetData(static_cast<Building::Type>(saved.working));
    return TextManager::Format("character_state_produce", ResourceName(workplace->modelData->productType));
  }
  return TextManager::Get(GameManager::Instance().IsHealCharacter(saved.id) ? "character_state_heal"
                                                                            : "character_state_wait");
}

void PopupBuildingHQ::AnswerReset(bool yes) {
  if (!yes) return;
  GameManager& game = GameManager::Instance();
  game.ResetCharacter(currentSelectCharacter->id);
  // The selection is dropped after its id has been used and before the redraw, so UpdatePopup
  // falls back to the first survivor. The save comes last, when the reset is done.
  currentSelectCharacter = nullptr;
  UpdatePopup();
  game.SaveGame();
}

}  // namespace vosk
