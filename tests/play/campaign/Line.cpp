/*
 * Decides how the defence line should look and brings the field to that state. Plan lists the
 * wanted posts by importance; ArrangeLine first frees the cells held by the wrong role, then fills
 * the empty ones in the order of the plan, and ManLine puts spare survivors wherever room is left.
 * Everything is placed through the picker that a tap on an empty cell opens. IsLineBuilt measures
 * the field against the same Plan, so a change there also changes when the player dares to fight.
 */
#include "game/battle/DeployFieldItem.h"
#include "game/battle/DeployIndicator.h"
#include "game/battle/DeployManager.h"
#include "game/battle/DeployObstacleList.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/Util.h"
#include "game/screens/CharacterSelectList.h"
#include "game/screens/MechanicObjectList.h"
#include "game/screens/PopupBuildingWarehouse.h"
#include "play/campaign/Chores.h"
#include "play/campaign/Glance.h"

namespace vosk::campaign {
namespace {

enum class Role { NONE, BARRICADE, TURRET, SURVIVOR };

struct Post {
  std::string cell;
  Role role;
};

// The order decides which rows go without when resources run out. Row 3 is the middle of rows 0 to
// 6, and 1 and 5 come next, so that even a poor line is spread out.
constexpr int kRowsFromTheMiddle[] = {3, 1, 5, 2, 4, 0, 6};
constexpr int kDeepestRank = 5;  // further back, nothing is in range

const ObstacleManager& Items() { return ObstacleManager::Instance(); }

const DeployFieldItem& Cell(const std::string& key) {
  return *DeployManager::Instance().currentDeployFieldItems.at(key);
}

Role RoleOf(const ObstacleCurrentData& item) {
  // Every type but TURRET counts as a barricade.
  return Items().GetModelData(item.modelId)->type == ObstacleType::TURRET ? Role::TURRET : Role::BARRICADE;
}

Role RoleOf(const DeployData& cell) {
  if (cell.type == DeployType::MECHANIC) return RoleOf(*Items().GetCurrentData(cell.deployId));
  return cell.type == DeployType::CHARACTER ? Role::SURVIVOR : Role::NONE;
}

// The most important first. A rank counts back from the foremost line.
List<Post> Plan() {
  const int lines = Rules().GetCurrentDeployLineCount();
  int survivors = Employed().Count();
  List<Post> posts;
  const auto add = [&](int row, int rank, Role role) {
    // The foremost line is the last column: with 6 lines, rank 0 is column 5 and rank 1 is column
    // 4. A rank must therefore be below the number of lines.
    posts.push_back({Util::Format("{0}_{1}", row, lines - 1 - rank), role});
  };
  for (const int row : kRowsFromTheMiddle) {
    add(row, 1, Role::TURRET);
    add(row, 0, Role::BARRICADE);
  }
  for (int rank = 2; rank < lines && rank <= kDeepestRank; ++rank) {
    // Survivors fill the ranks from the third on, and turrets take what remains: nine survivors
    // make a full rank of seven and two more in rows 3 and 1 behind it. The count may run below
    // zero without effect.
    for (const int row : kRowsFromTheMiddle) add(row, rank, survivors-- > 0 ? Role::SURVIVOR : Role::TURRET);
  }
  return posts;
}

bool CanBuild(const ObstacleModelData& model, int count = 1) {
  return CanPay(count * Items().GetLinePrice(model.resourceWood), count * Items().GetLinePrice(model.resourceIron));
}

Ref<DeployIndicator> OpenPicker(Hands& hands, const std::string& cell, DeployIndicator::Tab tab) {
  // Indexed by the value of the tab, so the names must stay in the order of the enum.
  constexpr const char* kTabNames[] = {"frame/character", "frame/obstacle", "frame/obstacle_current"};
  hands.Tap(Cell(cell).Object());
  const auto picker = FindComponent<DeployIndicator>();
  if (!picker->pages.at(tab).border->IsActive()) hands.Tap(kTabNames[static_cast<int>(tab)]);
  return picker;
}

void PlaceSurvivor(Hands& hands, const std::string& cell) {
  // Asked before the picker is opened, or it would be left standing open with nobody to choose.
  if (CharacterManager::Instance().GetDeployAvailableCharacter().empty()) return;
  hands.Tap(*OpenPicker(hands, cell, DeployIndicator::Tab::CHARACTER)->characterList->GetItem(0));
}

// From the stock, or else a new one; the families take turns.
void PlaceItem(Hands& hands, const Post& post, int turn) {
  const auto fits = [&](const auto& item) { return RoleOf(*item) == post.role; };
  if (std::ranges::any_of(Items().GetDeployAvailableDatas(), fits)) {
    hands.TapRow(*OpenPicker(hands, post.cell, DeployIndicator::Tab::OBSTACLE_CURRENT)->obstacleCurrentList, fits);
    return;
  }
  const bool isTurret = post.role == Role::TURRET;
  auto models = Items().GetResearchedDatas(isTurret ? ObstacleType::TURRET : ObstacleType::OBSTACLE);
  // What cannot be paid is dropped before the turns are counted, so a turn never falls on a model
  // that is out of reach.
  models.RemoveIf([](const auto& model) { return model->path == "tar" || !CanBuild(*model); });
  if (models.empty() || Record().obstacleDatas.Count() >= BuildingManager::Instance().MaxMechanic()) return;
  const auto picker = OpenPicker(hands, post.cell, DeployIndicator::Tab::OBSTACLE);
  // Of two models, row 3 in column 4 has turn 7 and takes the second, while row 2 beside it has
  // turn 6 and takes the first.
  hands.TapRow(*(isTurret ? picker->obstacleListTurret : picker->obstacleListBarricade),
               [&](const auto& row) { return row == models[turn % models.Count()]; });
}

}  // namespace

void SellOldItems(Hands& hands) {
  // Gathered first and sold afterwards, so that the record is not being walked while the sales
  // change it.
  SharedList<ObstacleCurrentData> old;
  for (const auto& item : Record().obstacleDatas) {
    const auto model = Items().GetModelData(item->modelId);
    // Without an entry for its path an item is compared with its own level, and so does not count
    // as outdated.
    const int researched = Record().researchObjects.ValueOr(model->path, model->level);
    // Worn out means below a third: 33 of 100 is (99 < 100), 34 is not.
    const bool isOld = model->level < researched || item->currentHp * 3 < item->maxHp;
    // Relies on the ids of a family following its levels: id 12 at level 2, with level 4
    // researched, leads to 12 - 2 + 4 = 14. The first item needs the price of two replacements in
    // hand, the second that of four, so the sales stop well before the stock runs dry.
    if (isOld && CanBuild(*Items().GetModelData(model->id - model->level + researched), 2 * old.Count() + 2))
      old.push_back(item);
  }
  if (old.empty()) return;
  hands.OpenScreen(Building::Type::WAREHOUSE);
  const auto screen = TopPopup<PopupBuildingWarehouse>();
  for (const auto& item : old) {
    hands.TapRow(*screen->mechanicList, [&](const auto& row) { return row == item; });
    hands.Tap("ClickYes");
    hands.ClosePopups(screen);
  }
  hands.ClosePopups();
}

void ArrangeLine(Hands& hands) {
  const List<Post> plan = Plan();
  for (const auto& [key, cell] : DeployManager::Instance().currentDeployFieldItems) {
    // A cell outside the plan is freed as well, such as one that ManLine filled earlier. This has
    // to come before the filling, which passes over any cell that is taken.
    const auto post = std::ranges::find(plan, key, &Post::cell);
    const Role held = RoleOf(*cell->GetData());
    if (held != Role::NONE && (post == plan.end() || post->role != held)) hands.Tap(cell->Object());
  }
  for (const Post& post : plan) {
    const DeployData& cell = *Cell(post.cell).GetData();
    if (cell.type != DeployType::NONE) continue;
    // Either call may place nothing, for want of survivors, resources or room; the cell then stays
    // empty and the later posts are still tried.
    post.role == Role::SURVIVOR ? PlaceSurvivor(hands, post.cell) : PlaceItem(hands, post, cell.row + cell.column);
  }
  // Runs last, so that it takes only cells the plan could not fill.
  ManLine(hands);
}

bool IsLineBuilt() {
  // With 42 posts, 8 survivors and a warehouse for 20, room is the smaller of 34 and 20. Three
  // quarters of that are 15 items, and 15 * 4 >= 20 * 3 just holds.
  const int room = std::min(Plan().Count() - Employed().Count(), BuildingManager::Instance().MaxMechanic());
  return DeployManager::Instance().GetMechanics().Count() * 4 >= room * 3;
}

void ManLine(Hands& hands) {
  // Column 0 is the rearmost, so spare survivors fill the field from the back.
  for (int column = 0; column < Rules().GetCurrentDeployLineCount(); ++column) {
    for (const int row : kRowsFromTheMiddle) {
      const std::string cell = Util::Format("{0}_{1}", row, column);
      if (!DeployManager::Instance().IsDeploy(cell)) PlaceSurvivor(hands, cell);
    }
  }
}

}  // namespace vosk::campaign
