/*
 * Runs the choice of area and party and starts manual or automatic trips. Open refreshes the
 * markers, lists the available characters and goes to the recorded area. A click on a marker
 * changes the record, then GoPoint sets currentData, on which food cost, stars and rewards depend.
 * Characters move between a free list and the party, and UpdateLists redraws both.
 * CheckExploreResource keeps the costs and the covers of the two buttons up to date, while the
 * click handlers test the conditions again themselves.
 */
#include "game/explore/PopupExplore.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/explore/ExploreDrop.h"
#include "game/explore/ExploreManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/ResourceListItem.h"
#include "game/presentation/RewardItem.h"
#include "game/rules/GameManager.h"
#include "game/screens/CharacterSelectList.h"
#include "game/screens/PopupReward.h"
#include "game/screens/PopupShop.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

constexpr float kScrollDuration = 1;
constexpr Color kClearedTint{0.5f, 0.5f, 0.5f, 1};

bool IsCheating() { return GameManager::Instance().IsCheat(Cheat::Type::EXPLORE); }

void Say(const std::string& key) { PopupManager::Instance().MessageDialogue(TextManager::Get(key)); }

void RefuseForFood() {
  const std::string message = TextManager::Format("not_enough_resource", TextManager::Get("food"));
  // The dialogue gets a callback that opens the shop on its resource tab.
  PopupManager::Instance().Open<PopupDialogue>("dialogue_bottom")->SetData(message, [] {
    PopupManager::Instance().Open<PopupShop>("shop")->SetTab(PopupShop::Tab::RESOURCE);
  });
}

}  // namespace

COMPONENT(ExplorePointItem, Component) {
  SETTINGS(id, lockObj, activeObj, pointImage, nameText, starObjs);
  HANDLERS(ClickItem);
}
COMPONENT(PopupExplore, Popup) {
  SETTINGS(exploreParent, pointItemParent, scrollbar, characterSelectedList, characterSelectList, resourceItem,
           rewardItemList, rewardCharacter, exploreDisable, exploreReasonText, autoDisableObj, autoReasonText,
           autoTicketAmountText);
  HANDLERS(ClickExplore, ClickAutoExplore);
}

void ExplorePointItem::UpdateData() {
  const GameManager& game = GameManager::Instance();
  data = game.GetExplorePointData(id);
  nameText->text = TextManager::Format("area", id);
  // An area is locked when the table lacks it or when the area named by its unlockId is not
  // cleared. Cheating lifts both.
  lockObj->SetActive(!IsCheating() && (!data || !game.isClearExplore(data->unlockId)));
  pointImage->color = game.isClearExplore(id) ? kClearedTint : Color{};
  activeObj->SetActive(data && game.GetcurrentExplore() == data->exploreId);
  // With 2 stars, the objects at 0 and 1 are shown and the rest hidden.
  for (int i = 0; i < starObjs.Count(); ++i) starObjs[i]->SetActive(i < game.GetExploreStar(id));
}

void ExplorePointItem::ClickItem() {
  // The lock shown by the last UpdateData decides. The test of data is still needed, because
  // cheating hides the lock even on an area without data.
  if (lockObj->ActiveSelf() || !data) return;
  GameManager& game = GameManager::Instance();
  if (!IsCheating() && game.GetCurrentWave() < data->unlockWave) {
    PopupManager::Instance().MessageDialogue(TextManager::Format("need_clear_wave", data->unlockWave, data->exploreId));
    return;
  }
  // The record changes first, since UpdatePopup makes every marker compare itself with it to show
  // which one is active.
  game.SetCurrentExplore(data->exploreId);
  const auto popup = GetComponentInParent<PopupExplore>();
  popup->GoPoint(*this);
  popup->UpdatePopup();
}

void PopupExplore::Open(Vec2 position) {
  Popup::Open(position);
  pointItems.clear();
  for (const auto& item : exploreParent->GetComponentsInChildren<ExplorePointItem>()) {
    // Refreshed before GoPoint below, which takes its area from the marker's data.
    item->UpdateData();
    pointItems[item->id] = item;
  }
  characterDatas = CharacterManager::Instance().GetBuildAvailableCharacters();
  selectedCharacterDatas.clear();
  characterSelectList->SetEvent(Bind(this, &PopupExplore::SelectCharacter));
  characterSelectedList->SetEvent(Bind(this, &PopupExplore::UnSelectCharacter));
  // A save may name an area that the map does not have.
  GoPoint(*pointItems.ValueOr(GameManager::Instance().GetcurrentExplore(), pointItems.begin()->second));
  UpdateLists();
}

void PopupExplore::UpdatePopup() {
  for (const auto& [id, item] : pointItems) item->UpdateData();
  CheckExploreResource();
}

// Area food times farm output, less 5% for each farm level above the first. Food 10, output 40 and
// level 3 give 10 * 0.9025 * 40 = 361.
int PopupExplore::CurrentNeedFood() const {
  const BuildingManager& buildings = BuildingManager::Instance();
  auto farm = buildings.GetData(Building::Type::FARM)->currentLevelData;
  // Without a current farm level, the first entry of the level list sets the price.
  if (!farm) farm = buildings.GetLevelList(Building::Type::FARM).front();
  const float discount = std::pow(farmLevelTreshold, static_cast<float>(farm->level - 1));
  return RoundToInt(currentData->food * discount * static_cast<float>(farm->productAmount));
}

bool PopupExplore::HasFood() const {
  return GameManager::Instance().GetResource(Resource::Type::FOOD) >= CurrentNeedFood();
}

bool PopupExplore::HasAllStars() const {
  return GameManager::Instance().GetExploreStar(currentData->exploreId) >= ExploreManager::maxStarCount;
}

// Cheating waives the food, but never the party.
bool PopupExplore::isExploreAvailable() const { return !selectedCharacterDatas.empty() && (IsCheating() || HasFood()); }

std::string PopupExplore::ExploreRefusal() const {
  if (selectedCharacterDatas.empty()) return TextManager::Get("explore_go_party");
  // The party is known not to be empty here, so only food can be lacking.
  if (!isExploreAvailable()) return TextManager::Get("explore_go_food");
  return "";
}

// Food is not among these reasons: the button stays uncovered without it, and ClickAutoExplore
// answers with the food dialogue.
std::string PopupExplore::AutoRefusal() const {
  if (!HasAllStars()) return TextManager::Get("explore_auto_stars");
  if (GameManager::Instance().GetResource(Resource::Type::AUTO_TICKET) <= 0)
    return TextManager::Get("explore_auto_tickets");
  return "";
}

// The marker must have data, because the updates below read currentData without a test.
void PopupExplore::GoPoint(const ExplorePointItem& item) {
  currentData = item.GetData();
  // A marker at x 300 on a parent 1200 wide scrolls to 0.25; anything outside the width is held to
  // 0 or 1.
  const float to = Clamp01(item.Object().LocalPosition().x / pointItemParent->Size().x);
  // An earlier scroll is ended first, or two tweens would pull the same scrollbar to different
  // places.
  tweener.Kill();
  tweener = Tween::Custom(scrollbar, kScrollDuration, [bar = scrollbar, to] {
    return [=, from = bar->Value()](float t) { bar->SetValue(Lerp(from, to, t)); };
  });
  UpdateRewardItems();
  CheckExploreResource();
}

void PopupExplore::UpdateRewardItems() {
  rewardItemList->UpdateList(ExploreDrop::GetRewardAvailableItems(*currentData, {CheckPointType::CHARACTER_ITEM}));
  const int survivor = currentData->characterId;
  // An id of 0 or less means that the area has no survivor, and one whom the player already has is
  // not offered again.
  const bool waits = survivor > 0 && !GameManager::Instance().HasCharacter(survivor);
  rewardCharacter->SetActive(waits);
  if (waits) rewardCharacter->SetData(CharacterManager::Instance().GetData(survivor));
}

void PopupExplore::CheckExploreResource() {
  const int tickets = GameManager::Instance().GetResource(Resource::Type::AUTO_TICKET);
  resourceItem->SetData(Resource::Type::FOOD, CurrentNeedFood());
  autoTicketAmountText->text = " : " + std::to_string(tickets);
  autoReasonText->text = AutoRefusal();
  autoDisableObj->SetActive(!autoReasonText->text.empty());
  exploreReasonText->text = ExploreRefusal();
  exploreDisable->SetActive(!exploreReasonText->text.empty());
}

void PopupExplore::UpdateLists() {
  List<Survivor> slots = selectedCharacterDatas;
  // Pads a copy with nulls, so that a party of 2 still fills 4 slots. The party itself keeps its
  // true size, which the limit and the empty tests rely on.
  slots.resize(SelectCharacterMaxNum);
  characterSelectedList->UpdateList(slots);
  characterSelectList->UpdateList(characterDatas);
  CheckExploreResource();
}

void PopupExplore::SelectCharacter(const Survivor& data) {
  // Only a character from the free list can join, which keeps anyone from being in the party
  // twice.
  if (!characterDatas.Remove(data)) return;
  // A full party gives up its last member: choosing E with A, B, C, D leaves A, B, C, E, so the
  // leader stays.
  if (selectedCharacterDatas.Count() == SelectCharacterMaxNum) {
    characterDatas.push_back(selectedCharacterDatas.back());
    selectedCharacterDatas.pop_back();
  }
  selectedCharacterDatas.push_back(data);
  UpdateLists();
}

void PopupExplore::UnSelectCharacter(const Survivor& data) {
  // Whatever is not in the party, such as the null of an empty slot, is ignored.
  if (!selectedCharacterDatas.Remove(data)) return;
  characterDatas.push_back(data);
  UpdateLists();
}

void PopupExplore::ClickExplore() {
  if (selectedCharacterDatas.empty()) return Say("select_character");
  if (!isExploreAvailable()) return RefuseForFood();

  GameManager& game = GameManager::Instance();
  List<int> party;
  for (const Survivor& member : selectedCharacterDatas) party.push_back(member->id);
  // When the trip is refused, the popup stays open with its party intact.
  if (!game.GoExplore(currentData, CurrentNeedFood(), party)) return;
  Close();
  Hud().GoExplore();
}

// Needs no party, and unlike a manual trip it asks for the food even when cheating.
void PopupExplore::ClickAutoExplore() {
  GameManager& game = GameManager::Instance();
  if (!HasAllStars()) return Say("not_enough_explore_star");
  if (game.GetResource(Resource::Type::AUTO_TICKET) <= 0) return Say("not_enough_auto_ticket");
  if (!HasFood()) return RefuseForFood();

  // Both costs and the rewards are handled within one SaveOnce call. The rewards are drawn once,
  // and the same list is shown and charged.
  game.SaveOnce([&] {
    game.UseResource(Resource::Type::FOOD, CurrentNeedFood());
    game.UseResource(Resource::Type::AUTO_TICKET, 1);
    const List<RewardItemData> rewards = ExploreDrop::GetAutoReward(*currentData);
    const Ref<PopupReward> popup = PopupManager::Instance().Open<PopupReward>("reward");
    popup->SetData({TextManager::Get("reward_message"), rewards});
    popup->ShowLeftOut(game.ChargeRewards(rewards, false));
  });
  UpdatePopup();
}

}  // namespace vosk
