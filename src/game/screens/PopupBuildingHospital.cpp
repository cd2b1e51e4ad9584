/*
 * Draws the beds, the waiting queue and the wounded, and lets the player treat one survivor or
 * speed up all beds with coins or a video. SetData stores the building and draws the screen, and
 * most actions change the game through a manager and then call UpdatePopup. That redraw counts the
 * taken beds and finds the first free one, which the treatment question later relies on. Two
 * countdowns and a routine that follows the price run between redraws, and each is stopped before
 * its successor starts. The covers over the buttons also act as locks, since the handlers test
 * them.
 */
#include "game/screens/PopupBuildingHospital.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/Countdown.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/PopupMessage.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/CharacterBedList.h"
#include "game/services/AdvertiseManager.h"
#include "game/services/FBANManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "game/town/TownManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {

COMPONENT(PopupBuildingHospital, BuildingScreen) {
  SETTINGS(characterBedList, characterWaitList, characterSelectList, totalRemainTimeText, adViewText,
           healCompleteButtonDisable, healCompletePrice, healCompleteCostText, healAdvertiseDisable, askObj, askText,
           hpPackNumText, healItemDisable, bedTimeObj, bedTimeText, bedFoodObj, bedFoodText, bedQueueObj);
  HANDLERS(HealTime, HealItem, CloseAskObj, ClickCoinComplete, FastShowRewardVideo);
}

namespace {

// The cast comes before the division: 30 of 120 points gives 0.25, where whole numbers would give
// 0. The hp in statData must be above zero.
float HpShare(const CharacterData& survivor) {
  return static_cast<float>(survivor.currentData->currentHp) / static_cast<float>(survivor.statData.hp);
}

}  // namespace

void PopupBuildingHospital::Open(Vec2 position) {
  Popup::Open(position);
  // The back key can leave the question standing.
  CloseAskObj();
  // Forgets the count of an earlier visit, so that beds emptied in the meantime are not taken for
  // a recovery seen on this screen.
  preCount = 0;
}

// ShowBuilding comes first because UpdatePopup does nothing without building data, and
// UpdateBedState comes before the redraw that reads the bed records.
void PopupBuildingHospital::SetData(std::shared_ptr<Building::Data> data) {
  ShowBuilding(data, data->currentData->EffectiveLevel());
  preCount = 0;
  GameManager::Instance().UpdateBedState();
  UpdatePopup();
  characterSelectList->SetEvent(Bind(this, &PopupBuildingHospital::SelectCharacter));
  characterWaitList->SetEvent(Bind(this, &PopupBuildingHospital::UnSelectCharacter));
}

void PopupBuildingHospital::UpdateData() { SetData(BuildingManager::Instance().GetData(Building::Type::HOSPITAL)); }

void PopupBuildingHospital::UpdatePopup() {
  if (!buildingData) return;
  ShowBeds();
  ShowPatients();
  ShowTotalTime();
  // The exchange runs on every redraw and returns the count of the one before. Going from 2 to 0
  // calls CheckAllHeal, while 0 to 0 or 2 to 1 does not.
  if (std::exchange(preCount, currentHealCount) > 0 && currentHealCount == 0) CheckAllHeal();
  // Without headquarters the question brings up a message, whose closing would redraw this screen and ask again.
  const BuildingManager& buildings = BuildingManager::Instance();
  AllowUpgrade(buildings.IsBuildingLevel(Building::Type::HQ, 1) &&
               buildings.UpgradeAvailable(buildingData->currentData->level));
  buildingData->obj->UpdateState();
  TownManager::Instance().UpdateCharacters();
  // Each redraw starts a new countdown, so the old one has to stop or both would write
  // remainAdTime and the button's text.
  adCountdown.Stop();
  adCountdown = Start(CountSecondsDown(GameManager::Instance().GetBuildingRewardRemainTime(),
                                       Bind(this, &PopupBuildingHospital::ShowAdTime)));
}

void PopupBuildingHospital::Close() {
  Popup::Close();
  TownManager::Instance().UpdateCharacters();
}

Ref<SceneObject> PopupBuildingHospital::GetBedItem(int index) const { return characterBedList->GetItem(index); }

// Relies on currentEmptyBed from the last redraw, and the survivor must not be null. The choice is
// kept for HealTime and HealItem, which take no argument.
void PopupBuildingHospital::SelectCharacter(std::shared_ptr<CharacterData> survivor) {
  currentSelectCharacter = std::move(survivor);
  const int packs = GameManager::Instance().GetResource(Resource::Type::HP_PACK);
  const int cap = BuildingManager::Instance().MaxResource(Resource::Type::HP_PACK);
  askObj->SetActive(true);
  askText->text = TextManager::Format("question_heal", TextManager::Get(currentSelectCharacter->modelData->name));
  hpPackNumText->text = TextManager::Format("heal_pack_num", Util::Format("{0}/{1}", packs, cap));
  healItemDisable->SetActive(packs <= 0);

  const BuildingManager& buildings = BuildingManager::Instance();
  bedTimeText->text = Util::GetTimeString(buildings.GetHealRemainTime(*currentSelectCharacter, Util::CurrentTime()));
  const bool bedFree = currentEmptyBed >= 0;
  bedTimeObj->SetActive(bedFree);
  bedFoodObj->SetActive(bedFree);
  bedQueueObj->SetActive(!bedFree);
  // Without a free bed the index is -1, which is no bed to ask a price for.
  if (bedFree) bedFoodText->text = Util::GroupDigits(buildings.GetBedUseFood(currentEmptyBed));
}

// The food is worked out before UpdatePopup, which looks for the next free bed and would change
// the index. A survivor who finds no bed free is passed on with a food cost of 0.
void PopupBuildingHospital::HealTime() {
  const CharacterData& survivor = *currentSelectCharacter;
  FBANManager::Instance().HospitalHealCharacter(survivor.id, HpShare(survivor));
  const int food = currentEmptyBed < 0 ? 0 : BuildingManager::Instance().GetBedUseFood(currentEmptyBed);
  CharacterManager::Instance().HealCharacter(survivor, food);
  UpdatePopup();
  CloseAskObj();
}

void PopupBuildingHospital::HealItem() {
  if (healItemDisable->ActiveSelf()) return;
  // Reported before the pack is used, so that the share is the one the survivor had when the
  // player chose.
  FBANManager::Instance().HPHealCharacter(currentSelectCharacter->id, HpShare(*currentSelectCharacter));
  CharacterManager::Instance().HealCharacterUseHPPack(currentSelectCharacter);
  UpdatePopup();
  CloseAskObj();
}

void PopupBuildingHospital::CloseAskObj() { askObj->SetActive(false); }

void PopupBuildingHospital::UnSelectCharacter(std::shared_ptr<CharacterData> survivor) {
  Util::Debug("UnSelectCharacter  ", survivor ? survivor->id : 0);
  // Tapping an empty place in the queue arrives here as null, because ShowPatients pads the list
  // with empty entries.
  if (survivor) CharacterManager::Instance().RemoveHealWaitCharacter(*survivor);
  UpdatePopup();
  if (buildingData) buildingData->obj->UpdateState();
}

void PopupBuildingHospital::ClickCoinComplete() {
  if (healCompleteButtonDisable->ActiveSelf()) return;
  offeredHealAllCost = HealAllCost();
  const Ref<PopupMessage> question = PopupManager::Instance().Open<PopupMessage>("message");
  // The answer reads the member offeredHealAllCost when it is given, not a copy from the click, so
  // it pays the price that FollowHealAllCost last put on show.
  question->SetData(TextManager::Format("use_coin_for_heal", offeredHealAllCost), true, Bind(this, [this](bool yes) {
                      healAllQuestion.Stop();
                      if (!yes) return;
                      GameManager::Instance().CompleteHeal(offeredHealAllCost);
                      PopupManager::Instance().UpdateAllPopup();
                    }));
  healAllQuestion.Stop();
  // Must come after SetData, because the routine takes the text it finds in the box as the mark of
  // its own question.
  healAllQuestion = Start(FollowHealAllCost(question));
}

int PopupBuildingHospital::HealAllCost() {
  return BuildingManager::Instance().GetCoinCompleteCost(GameManager::Instance().GetHealTotalTime());
}

// The price falls while the player thinks it over; the question says what a yes pays at that moment. The box may be
// taken for another message without an answer, and then it is left alone.
Routine PopupBuildingHospital::FollowHealAllCost(Ref<PopupMessage> question) {
  std::string asked = question->messageLabel1->text;
  while (question && question->IsActive() && !question->IsClosing() && question->messageLabel1->text == asked) {
    // The text is rewritten only when the price changes, and `asked` changes with it; otherwise
    // the loop would take its own new text for another message and end.
    if (const int cost = HealAllCost(); cost != offeredHealAllCost) {
      offeredHealAllCost = cost;
      asked = TextManager::Format("use_coin_for_heal", cost);
      question->SetText(asked);
    }
    co_await EndOfFrame();
  }
}

void PopupBuildingHospital::FastShowRewardVideo() {
  // Refuses while no bed is taken or while the wait since the last reward is still running;
  // ShowAdTime keeps remainAdTime current.
  if (healAdvertiseDisable->ActiveSelf() || remainAdTime > 0) return;
  AdvertiseManager::Instance().ShowRewardVideo(Bind(this, [this](bool watched) {
    if (!watched) return;
    GameManager& game = GameManager::Instance();
    game.SetBuildingAdReawrdTime();
    game.FastHealing();
    UpdatePopup();
  }));
}

// With 6 beds in all, 3 of them open and the first and third taken, currentHealCount becomes 2,
// currentEmptyBed becomes 1, and the last 3 are listed as closed. With no open bed free,
// currentEmptyBed stays -1.
void PopupBuildingHospital::ShowBeds() {
  const BuildingManager& buildings = BuildingManager::Instance();
  const SharedList<BedData>& saved = GameManager::Instance().GetBedDatas();
  currentHealCount = 0;
  currentEmptyBed = -1;
  List<CharacterBedData> beds;
  for (int i = 0; i < buildings.GetTotalBedAmount(); ++i) {
    CharacterBedData& bed = beds.emplace_back();
    bed.idx = i;
    bed.food = buildings.GetBedUseFood(i);
    bed.open = i < buildings.GetBedAmount();
    // A closed bed is skipped before `saved` is read, so the record needs entries for the open
    // beds only.
    if (!bed.open) continue;
    if (saved[i]->characterId > 0) {
      bed.characterData = CharacterManager::Instance().GetCharacterData(saved[i]->characterId);
      bed.startTime = saved[i]->startTime;
      ++currentHealCount;
    } else if (currentEmptyBed < 0) {
      currentEmptyBed = i;
    }
  }
  characterBedList->UpdateList(beds);
  healCompleteButtonDisable->SetActive(currentHealCount == 0);
  healCompletePrice->SetActive(currentHealCount > 0);
  healAdvertiseDisable->SetActive(currentHealCount == 0);
}

void PopupBuildingHospital::ShowPatients() {
  const CharacterManager& roster = CharacterManager::Instance();
  List<std::shared_ptr<CharacterData>> queue = roster.GetHealWaitCharacters();
  // Pads the queue with nulls up to the number of places: 2 waiting and 5 places give 3 empty
  // ones. The maximum keeps a longer queue from being cut.
  queue.resize(std::max(queue.Count(), BuildingManager::Instance().bedWaitSlots));
  characterWaitList->UpdateList(queue);
  characterSelectList->UpdateList(roster.GetHealAvailableCharacters());
}

void PopupBuildingHospital::ShowTotalTime() {
  const int total = GameManager::Instance().GetHealTotalTime();
  totalCountdown.Stop();
  ShowTotalTime(std::max(total, 0));
  // No countdown starts at zero. It would end after a second with a redraw of the popups, which
  // could start the next one, and so on.
  if (total > 0) totalCountdown = Start(CountTotalTime(total));
}

// The price of healing everyone now falls with the time that is left, so the two are shown together.
void PopupBuildingHospital::ShowTotalTime(int seconds) {
  totalRemainTimeText->text = Util::GetTimeHourString(seconds);
  const int cost = BuildingManager::Instance().GetCoinCompleteCost(seconds);
  healCompleteCostText->text = cost > 0 ? Util::GroupDigits(cost) : TextManager::Get("free");
}

Routine PopupBuildingHospital::CountTotalTime(int seconds) {
  co_await CountSecondsDown(seconds, Bind(this, [this](int left) { ShowTotalTime(left); }));
  co_await Seconds(1);
  // Stays the last step, because the redraw can come back to ShowTotalTime, which stops this very
  // routine.
  PopupManager::Instance().UpdateAllPopup();
}

void PopupBuildingHospital::ShowAdTime(int seconds) {
  remainAdTime = seconds;
  adViewText->text = seconds > 0 ? "-" + Util::GetTimeString(seconds) : TextManager::Get("view_advertise");
}

void PopupBuildingHospital::CheckAllHeal() {
  Util::Debug("CheckAllHeal");
  const CharacterManager& roster = CharacterManager::Instance();
  // Empty beds are not enough: while anyone is still wounded or waiting, the screen stays open and
  // nothing is announced.
  if (!roster.GetHealAvailableCharacters().empty() || !roster.GetHealWaitCharacters().empty()) return;
  PopupManager& popups = PopupManager::Instance();
  // Closes the popups before the message opens, as the message would otherwise be closed along
  // with them.
  popups.CloseAll();
  popups.Message(TextManager::Get("complete_heal"));
  if (TutorialManager::Instance().isTutorial) TutorialManager::Instance().NextComplete();
}

}  // namespace vosk
