/*
 * Keeps the progress of main and daily quests, announces those ready to claim, and leads the
 * player to where a quest is done. SetData joins the tables with the player's records and must
 * come first; both sides share the same record objects, so a step set here is at once in the
 * player's data. Progress arrives through CheckQuest and CheckDailyQuest or is recounted by
 * UpdateQuest, and each of these ends in CheckAlert. The popup reads the offered lists and sends a
 * tapped row to DoQuest.
 */
#include "game/progression/QuestManager.h"

#include "engine/content/Describe.h"
#include "game/foundation/Names.h"
#include "game/foundation/TextManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/MessageTooltip.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "game/town/TownManager.h"

namespace vosk {
namespace {

using enum Quest::Type;
using Chains = QuestManager::Chains;
using Quests = QuestManager::Quests;

// A daily all-clear row is counted only if its target id is this one.
constexpr int kAllClearTarget = 1;

Chains Join(const SharedList<Quest::ModelData>& table, OrderedMap<int, std::shared_ptr<Quest::CurrentData>>& records) {
  Chains chains;
  for (const auto& row : table) {
    // The reference points into the player's map, so a record made for a new quest is stored there
    // as well. Rows keep their table order within a chain, and GetQuestList relies on that.
    std::shared_ptr<Quest::CurrentData>& saved = records[row->id];
    if (!saved) saved = std::make_shared<Quest::CurrentData>(row->id);
    chains[row->type][row->category].push_back(std::make_shared<Quest::Data>(row, saved));
  }
  return chains;
}

Quests OfType(const Chains& chains, Quest::Type type) {
  Quests quests;
  if (const auto* categories = chains.Find(type)) {
    for (const auto& [category, chain] : *categories) quests.insert(quests.end(), chain.begin(), chain.end());
  }
  return quests;
}

Quests All(const Chains& chains) {
  Quests quests;
  for (const auto& [type, categories] : chains) std::ranges::move(OfType(chains, type), std::back_inserter(quests));
  return quests;
}

// A complete quest takes no more steps, even before it is claimed.
bool Counts(const Quest::Data& quest, int targetId) {
  return quest.modelData->targetId == targetId && !quest.currentData->complete && !quest.currentData->rewarded;
}

// Step 12 of 10 is stored as 10 and completes the quest. A lower step later on can reduce the
// stored number but does not take the completion back.
void SetStep(const Quest::Data& quest, int step) {
  quest.currentData->step = std::min(step, quest.modelData->totalStep);
  if (step >= quest.modelData->totalStep) quest.currentData->complete = true;
}

// Nothing where the record cannot tell.
std::optional<int> CountInRecord(const Quest::ModelData& quest) {
  const GameManager& game = GameManager::Instance();
  const PlayerData& record = game.GetPlayerData();
  switch (quest.type) {
    case BUILDING:
      if (const auto building = record.buildingDatas.ValueOr(quest.targetId)) return building->EffectiveLevel();
      return std::nullopt;
    case PRODUCE:
      if (const int* made = record.comulativeResources.Find(static_cast<Resource::Type>(quest.targetId))) return *made;
      return std::nullopt;
    // The current wave is not cleared yet: at wave 5 the count is 4.
    case BATTLE_CLEAR: return record.currentWaves - 1;
    case KILL_ENEMY: return record.comulativeKills;
    case COLLECT_CHARACTER: return game.GetHasCharacterCount();
    default: return std::nullopt;
  }
}

// A quest that waits to be claimed is new until the quest screen has shown it once.
bool HasUnseen(const Quests& quests) {
  return std::ranges::any_of(quests,
                             [](const auto& quest) { return quest->IsClaimable() && !quest->currentData->check; });
}

Building::Type ProducerOf(Resource::Type resource) {
  switch (resource) {
    case Resource::Type::FOOD: return Building::Type::FARM;
    case Resource::Type::WOOD: return Building::Type::SAWMILL;
    case Resource::Type::IRON: return Building::Type::MINE;
    default: return Building::Type::NONE;
  }
}

Building::Type BuildingOf(const Quest::ModelData& quest) {
  switch (quest.type) {
    case BUILDING: return static_cast<Building::Type>(quest.targetId);
    case PRODUCE: return ProducerOf(static_cast<Resource::Type>(quest.targetId));
    case COLLECT_CHARACTER: return Building::Type::HQ;
    case PRODUCE_MECHANIC: return Building::Type::FACTORY;
    case CRAFT_ITEM: return Building::Type::WAREHOUSE;
    default: return Building::Type::NONE;
  }
}

}  // namespace

COMPONENT(QuestManager, Component) { SETTINGS(iconSprites, alert, indicatorDuration); }

// ---- Progress

void QuestManager::SetData(const GameData& gameData, PlayerData& playerData) {
  questDatas = Join(gameData.quest, playerData.questDatas);
  dailyQuestDatas = Join(gameData.daily_quest, playerData.dailyQuestDatas);
}

// The step is the total reached so far and replaces the stored one, unlike in CheckDailyQuest,
// where it is added.
void QuestManager::CheckQuest(Quest::Type type, int targetId, int step) {
  for (const auto& quest : OfType(questDatas, type)) {
    if (!Counts(*quest, targetId)) continue;
    SetStep(*quest, step);
    GameManager::Instance().SetPlayerQuestData(quest->currentData);
  }
  CheckAlert();
}

void QuestManager::CheckDailyQuest(Quest::Type type, int targetId, int step) {
  Util::Debug("CheckDailyQuest   ", type, "//", targetId, "//", step);
  GameManager& game = GameManager::Instance();
  // Runs before the daily list is collected, so that the list and its records reflect whatever
  // this call changes.
  game.CheckDailyQuest();

  const Quests quests = OfType(dailyQuestDatas, type);
  for (int i = 0; i < quests.Count(); ++i) {
    const Quest::Data& quest = *quests[i];
    const Quest::CurrentData& saved = *quest.currentData;
    Util::Debug(i, "//", quest.modelData->targetId, "//", saved.complete, "//", saved.rewarded);
    if (!Counts(quest, targetId)) continue;
    // The step is an increment: 3 stored and 2 more make 5. The saturating sum stays at the limit
    // instead of overflowing.
    SetStep(quest, Util::SaturatingAdd(saved.step, step));
    game.SetPlayerDailyQuestData(quest.currentData);
    // The saved reference sees what SetStep has just written. Counts has let only incomplete
    // quests through, so each one adds to the all-clear quest once, at the moment it completes.
    // The type test keeps the all-clear quest from counting itself.
    if (type != DAILY_ALL_CLEAR && saved.complete) CheckDailyQuest(DAILY_ALL_CLEAR, kAllClearTarget, 1);
  }
  CheckAlert();
}

void QuestManager::UpdateQuest() {
  for (const auto& [type, categories] : questDatas) {
    for (const auto& quest : OfType(questDatas, type)) {
      // Where the record gives no count, the quest keeps the step that CheckQuest stored.
      if (const std::optional<int> count = CountInRecord(*quest->modelData)) SetStep(*quest, *count);
    }
    CheckAlert();
  }
  CheckAlert();
}

// Marks the quest as seen, so it no longer lights the new mark; neither its step nor its
// completion changes.
void QuestManager::CheckCompleteQuest(const Quest::Data& data) {
  for (const auto& quest : All(questDatas)) {
    if (quest->id == data.id) quest->currentData->check = true;
  }
}

// ---- Alerts

void QuestManager::CheckAlert() {
  alertQuests = GetQuestList();
  std::ranges::move(GetDailyQuestList(), std::back_inserter(alertQuests));
  alertQuests.RemoveIf([](const auto& quest) { return !quest->IsClaimable(); });
  Hud().QuestNew(HasUnseen(alertQuests));
  alertQuests.RemoveIf([](const auto& quest) { return quest->currentData->alerted; });
  // Alert hides the message when nothing waits, so calling it with an empty list would cut off one
  // that is still showing.
  if (!alertQuests.empty()) Alert();
}

// Shows one quest and hands itself to the message as the follow-up, so the waiting ones appear one
// after another until the empty list hides the message.
void QuestManager::Alert() {
  Util::Debug("QuestManager.Alert   ", alertQuests.Count());
  // Leaves before anything is marked as alerted, so quests completed during the tutorial are
  // announced by a later check.
  if (TutorialManager::Instance().isTutorial) return;
  if (alertQuests.empty()) return alert->SetActive(false);

  // A copy of the shared pointer, since the entry is removed from the list on the next line.
  const auto quest = alertQuests.front();
  alertQuests.RemoveAt(0);
  quest->currentData->alerted = true;
  alert->SetData(TextManager::Format("quest_complete_alert", GetQuestTitle(*quest)), Bind(this, &QuestManager::Alert));
}

// ---- What the popup shows

Quests QuestManager::GetQuestList() const {
  Quests offered;
  for (const auto& [type, categories] : questDatas) {
    for (const auto& [category, chain] : categories) {
      const auto next = std::ranges::find_if(chain, [](const auto& quest) { return !quest->currentData->rewarded; });
      if (next != chain.end()) offered.push_back(*next);
    }
  }
  return offered;
}

// Daily quests are not chained: all of them are listed, the claimed ones too.
Quests QuestManager::GetDailyQuestList() const { return All(dailyQuestDatas); }

bool QuestManager::isQuestNew() const { return HasUnseen(GetQuestList()); }

bool QuestManager::isDailyNew() const { return HasUnseen(GetDailyQuestList()); }

std::string QuestManager::GetQuestTitle(const Quest::Data& data) const {
  const Quest::ModelData& quest = *data.modelData;
  const std::string total = Util::GroupDigits(quest.totalStep);
  switch (quest.type) {
    case BUILDING:
      return TextManager::Format("quest_building_text", total, BuildingManager::Instance().GetName(BuildingOf(quest)));
    case PRODUCE:
      return TextManager::Format("quest_produce_text", ResourceName(static_cast<Resource::Type>(quest.targetId)),
                                 total);
    case BATTLE_CLEAR: return TextManager::Format("quest_battle_text", total);
    case NONE:
    case PRODUCE_RESOURCE_RATE: return {};
    // The text key is built from the type's name, so KILL_ENEMY reads quest_kill_enemy. A new type
    // needs a text under such a key or a case of its own above.
    default: return TextManager::Format("quest_" + Util::ToLower(std::string(EnumName(quest.type))), total);
  }
}

// The icons are indexed by the type's number, so their order must follow the enum; a type beyond
// the list gets null.
const Sprite* QuestManager::GetIconSprite(Quest::Type type) const {
  const int index = static_cast<int>(type);
  return iconSprites.HasIndex(index) ? iconSprites[index] : nullptr;
}

// ---- A row's button

void QuestManager::DoQuest(const std::shared_ptr<Quest::Data>& data) {
  GameManager& game = GameManager::Instance();
  // A complete quest is claimed, and the player is led nowhere.
  if (data->currentData->complete) return game.RewardQuest(data);
  if (!GoTo(*data->modelData)) return;
  if (const List<DialogueData>* lines = game.GetDialogueData(data->modelData->dialogue)) {
    PopupManager::Instance().Open<PopupDialogue>("dialogue_bottom")->SetData(*lines);
  }
}

bool QuestManager::GoTo(const Quest::ModelData& quest) {
  const List<Quest::Type> placeless{NONE, EXPLORE_UNLOCK, PRODUCE_RESOURCE_RATE, DAILY_ALL_CLEAR, CHARACTER_LEVELUP};
  // These have no place to go to. Returning true before the popups are closed keeps the quest
  // screen open and still lets DoQuest show the quest's dialogue.
  if (placeless.Contains(quest.type)) return true;

  PopupManager& popups = PopupManager::Instance();
  // Closed before the next screen opens, or this call would reach the new popup.
  popups.ClosePopup();
  switch (quest.type) {
    case BATTLE_CLEAR:
    case KILL_ENEMY:
    case BATTLE_COMPLETE: Hud().ClickBattle(); return true;
    case EXPLORE_CLEAR: popups.Open("explore"); return true;
    case BUY_SHOP_ITEM: popups.Open("shop"); return true;
    default: break;
  }

  const auto data = BuildingManager::Instance().GetData(BuildingOf(quest));
  // Without a building object there is nothing to click or look at, and false keeps DoQuest from
  // opening the dialogue.
  if (!data || !data->obj) return false;
  BuildingObject& building = *data->obj;
  if (quest.type == BUILDING) PointAt(building.Object());
  building.ClickEvent();
  if (quest.type == BUILDING || quest.type == PRODUCE) TownManager::Instance().SetTargetCamera(&building.Object());
  return true;
}

// The arrow stands still, and the camera brings the building under it.
void QuestManager::PointAt(SceneObject& building) {
  const Ref<Indicator> arrow = Hud().GetIndicator("arrow");
  arrow->Object().SetLocalPosition(arrow->offset);
  arrow->Object().SetSiblingIndex(PopupManager::Instance().uiTransform->SiblingIndex());
  arrow->SetActive(true);
  // The building goes along so that the camera is let go when the arrow closes.
  Start(CloseIndicator(arrow, &building));
}

Routine QuestManager::CloseIndicator(Ref<Indicator> indicator, Ref<SceneObject> cameraTarget) {
  // Adds up frame times, so the arrow stays for at least indicatorDuration and closes on the first
  // frame that reaches it.
  for (float time = 0; time < indicatorDuration; time += Time::Delta()) co_await EndOfFrame();
  indicator->Close();
  if (cameraTarget) TownManager::Instance().RemoveTargetCamera(cameraTarget);
}

}  // namespace vosk
