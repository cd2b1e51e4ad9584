/*
 * Shows each service screen as a sheet made from a prefab, and hands the player's answer back to
 * whoever asked. ServiceSheets registers itself with the platform; its methods go through Present,
 * which cancels a sheet still showing and stores the new one's answer. A sheet ends in Finish, by
 * way of Accept or Cancel, and tells its answer at most once. Achievements and leaderboards fill
 * all their rows at once, while the snapshots go through ShowLines, which keeps rows only for the
 * lines near the view.
 */
#include "game/services/ServiceSheets.h"

#include "engine/Input.h"
#include "engine/content/Describe.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/foundation/Util.h"
#include "platform/Platform.h"

namespace vosk {
namespace {

constexpr int kLongestDescription = 24;  // letters; a date in either language is shorter

// Up to its first line break, and no longer than a date, so that whatever another machine wrote stays in its row.
std::string AsItStands(const std::string& description) {
  std::string shown;
  int letters = 0;
  for (const char byte : description) {
    if (byte == '\n' || byte == '\r') break;
    // A letter begins at any byte but a continuation of UTF-8.
    if ((static_cast<unsigned char>(byte) & 0xc0) != 0x80 && ++letters > kLongestDescription) return shown + "…";
    shown += byte;
  }
  return shown;
}

// A copy's description is its date and time, "2031-03-04/14:04", which the player reads in the form of the chosen
// language. Any other description is shown as it stands.
std::string ShownDate(const std::string& description) {
  const List<std::string> parts = Util::Split(description, '/');
  if (parts.Count() != 2) return AsItStands(description);
  const List<std::string> date = Util::Split(parts[0], '-');
  const List<std::string> months = Util::Split(TextManager::Get("month_names"), ' ');
  // The month names are one text separated by spaces. If a language does not give exactly twelve,
  // the index below would not hold, so the description is shown raw.
  if (date.Count() != 3 || months.Count() != 12) return AsItStands(description);
  const auto year = Util::ParseInt(date[0]), month = Util::ParseInt(date[1]), day = Util::ParseInt(date[2]);
  // The tests for a missing number come first, as the ranges read the values. The time is not
  // parsed, only held to five characters, enough for "14:04".
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31 || parts[1].size() > 5) {
    return AsItStands(description);
  }
  // "2031-03-04/14:04" gives the year 2031, months[2], the day 4 and "14:04".
  return TextManager::Format("sheet_date", *year, months[*month - 1], *day, parts[1]);
}

SheetLine LineOf(const SnapshotMetadata& snapshot, int index) {
  using Flaw = SnapshotMetadata::Flaw;
  // A flawed copy shows its title and what is wrong with it, and neither its cover, its date nor
  // its played time.
  if (snapshot.flaw != Flaw::NONE) {
    const bool tooLarge = snapshot.flaw == Flaw::TOO_LARGE;
    return {.name = snapshot.title,
            .detail = TextManager::Get(tooLarge ? "sheet_snapshot_too_large" : "sheet_snapshot_damaged"),
            .index = index};
  }
  return {.picture = Graphics::Get().LoadPicture(snapshot.coverImageUri),
          .name = snapshot.title,
          .detail = ShownDate(snapshot.description),
          .value = TextManager::Format("sheet_played", Util::GetTimeHourString(snapshot.playedTime / 1000)),
          .index = index};
}

}  // namespace

COMPONENT(SheetRow, ListRow) { SETTINGS(picture, nameText, detailText, valueText, gauge, doneObj); }
COMPONENT(Sheet, ListBase) {
  SETTINGS(titleText, messageText, valueText, gauge, emptyObj, askObj, askText);
  HANDLERS(Accept, Cancel, AnswerYes, AnswerNo);
}
RECORD(ServiceSheets::Listing) { SETTINGS(id, name, detail, picture, steps); }
COMPONENT(ServiceSheets, Component) { SETTINGS(clipSeconds, achievements, leaderboards); }

void SheetRow::SetData(const SheetLine& line) {
  ListItem::SetData(line);
  // A row is taken up again by another line as its list scrolls: a line without a picture gets the row's own back.
  if (!ownPicture) ownPicture = picture->sprite;
  picture->sprite = line.picture ? line.picture : *ownPicture;
  nameText->text = line.name;
  detailText->text = line.detail;
  valueText->text = line.value;
  if (gauge) gauge->fillAmount = line.progress;
  if (doneObj) doneObj->SetActive(line.progress >= 1);
}

void SheetRow::OnLateFrame() {
  // The row's own picture is left out of the test, so once it is back there is nothing more to
  // replace.
  if (ownPicture && picture->sprite && picture->sprite != *ownPicture &&
      Graphics::Get().IsNoPicture(*picture->sprite)) {
    picture->sprite = *ownPicture;
  }
}

// Runs on unscaled time, so a game whose time is stopped does not hold it up. The number is
// rounded up: 2.3 seconds left shows 3, and 0 is not shown while it runs. With no seconds to count
// it accepts at once.
Routine Sheet::Play(float seconds) {
  for (float left = seconds; left > 0; left -= Time::UnscaledDelta()) {
    valueText->text = std::to_string(CeilToInt(left));
    gauge->fillAmount = left / seconds;
    co_await NextFrame();
  }
  Accept();
}

void Sheet::Ask(const std::string& question, std::function<void()> yes) {
  askText->text = question;
  askObj->SetActive(true);
  onYes = std::move(yes);
}

void Sheet::AnswerYes() {
  askObj->SetActive(false);
  // Emptied before the call, because the action may itself finish the sheet, and so that a second
  // yes finds nothing to do.
  if (const auto yes = std::exchange(onYes, {})) yes();
}

void Sheet::AnswerNo() {
  askObj->SetActive(false);
  onYes = {};
}

void Sheet::ShowLines(int count, std::function<SheetLine(int)> lineAt) {
  lineOf = std::move(lineAt);
  lineCount = count;
  // No window starts at -1, so the next FillWindow builds the rows even if the list before it
  // showed the same range.
  windowFirst = -1;
  FillWindow();
  if (count > 0) Start(FollowScroll());
}

// After the frame's layout, which has moved the list where the finger or the glide has it.
Routine Sheet::FollowScroll() {
  while (true) {
    co_await EndOfFrame();
    FillWindow();
  }
}

// The rows above and below the window are stood for by the column's padding, so that the list keeps its whole height
// and the scrollbar its place.
void Sheet::FillWindow() {
  if (lineCount == 0) return UpdateList({});
  RowLayout& column = *listParent->GetComponent<RowLayout>();
  // A step of 0 means that nothing has been measured. One real line is laid out to learn a row's
  // height, and the template's paddings are kept, since the column's own are overwritten below. A
  // row of 90 with a spacing of 10 makes a step of 100.
  if (rowStep == 0) {
    UpdateList({lineOf(0)});
    rowStep = GetItem(0)->Size().y + column.spacing;
    paddingTop = column.padding.top;
    paddingBottom = column.padding.bottom;
  }
  const ScrollView& scroll = *GetComponentInChildren<ScrollView>();
  const float view = scroll.content->Parent()->Size().y;
  // The view may cut a row at either end, hence the spare rows. A view of 450 with a step of 100
  // takes 5 rows and 2 more, 7 in all, or fewer if the list is shorter.
  const int count = std::min(lineCount, CeilToInt(view / rowStep) + 2);
  // How far the list is taller than the view. There is one space fewer than there are rows, so one
  // is taken off: 20 rows without padding are 1990 high, which leaves 1540 to scroll.
  const float slack = paddingTop + lineCount * rowStep - column.spacing + paddingBottom - view;
  // The scroll position is 1 at the top and 0 at the bottom, so it is turned round. A list shorter
  // than the view has a negative slack and counts as not scrolled.
  const float scrolled = (1 - scroll.NormalizedPosition().y) * std::max(slack, 0.f);
  const int first = std::clamp(FloorToInt((scrolled - paddingTop) / rowStep), 0, lineCount - count);
  // This runs each frame, and leaving here spares rebuilding the rows while the same lines are in
  // view.
  if (first == windowFirst && count == windowCount) return;

  List<SheetLine> lines;
  for (int index = first; index < first + count; ++index) lines.push_back(lineOf(index));
  UpdateList(lines);
  column.padding.top = paddingTop + first * rowStep;
  column.padding.bottom = paddingBottom + (lineCount - first - count) * rowStep;
  windowFirst = first;
  windowCount = count;
}

// Hidden before the answer is told, so that IsShowing is already false if the answer presents
// another sheet. The answer is taken out first, so a second Finish tells nobody.
void Sheet::Finish(bool accepted) {
  SetActive(false);
  Object().Destroy();
  if (const auto tell = std::exchange(answer, {})) tell(accepted);
}

void ServiceSheets::OnCreate() {
  Object().KeepAcrossScenes();
  Platform::Get().sheets = this;
  // The handler is kept by Input and may outlast this component, so it holds a Ref and checks it.
  // False means that no sheet has taken the key.
  Input::Get().interceptBack = [self = Ref<ServiceSheets>(this)] {
    if (!self || !self->IsShowing()) return false;
    Guarded("a sheet's answer", [&] { self->current->Cancel(); });
    return true;
  };
}

// Leaves the platform no pointer to a component that is gone.
void ServiceSheets::OnDestroy() { Platform::Get().sheets = nullptr; }

Sheet& ServiceSheets::Present(const std::string& name, std::function<void(bool)> answer) {
  // The earlier sheet's asker gets its false here, before `current` moves on to the new sheet.
  if (IsShowing()) current->Cancel();
  current = Instantiate("Prefabs/Sheet/" + name, &Object())->GetComponent<Sheet>();
  current->answer = std::move(answer);
  return *current;
}

// `done` gets true when the countdown runs out, and false when the back key or another sheet
// cancels it.
void ServiceSheets::PlayClip(std::function<void(bool)> done) {
  Sheet& sheet = Present("clip", std::move(done));
  sheet.Start(sheet.Play(clipSeconds));
}

void ServiceSheets::AskSignIn(std::function<void(bool)> done) { Present("sign_in", std::move(done)); }

void ServiceSheets::ChooseSnapshot(const std::string& title, const SnapshotShelf& snapshots,
                                   std::function<void(const SnapshotChoice&)> done) {
  // Accepting means a new copy. Cancelling gives a choice with neither createNew nor a picked
  // copy, which the caller can tell from both others.
  Sheet& sheet = Present("snapshots", [done](bool createNew) { done({.createNew = createNew}); });
  // Each copy is read once, when its row first comes into view; its cover is decoded only while it is drawn.
  const auto read = std::make_shared<std::map<int, SnapshotMetadata>>();
  const auto metadataAt = [snapshots, read](int index) -> const SnapshotMetadata& {
    // Makes an empty entry for a new index and finds the old one otherwise, so a row that scrolls
    // back does not read its copy again.
    const auto [known, isNew] = read->try_emplace(index);
    if (isNew) known->second = snapshots.read(snapshots.titles[index]);
    return known->second;
  };
  const int count = static_cast<int>(snapshots.titles.size());
  sheet.titleText->text = TextManager::Format("sheet_snapshots_title", title);
  sheet.emptyObj->SetActive(count == 0);
  sheet.ShowLines(count, [metadataAt](int index) { return LineOf(metadataAt(index), index); });
  // A restored copy takes the place of the game in memory, so the player is asked first.
  sheet.SetEvent([&sheet, metadataAt, done](const SheetLine& line) {
    sheet.Ask(TextManager::Format("sheet_restore_question", line.detail),
              [&sheet, done, picked = metadataAt(line.index)] {
                // The answer must be replaced before Accept: the one set by Present would report
                // the acceptance as a wish for a new copy. The picked metadata was copied when the
                // question was asked.
                sheet.answer = [done, picked](bool) { done({.picked = picked}); };
                sheet.Accept();
              });
  });
}

void ServiceSheets::ShowAchievements(const TallyReader& steps) {
  List<SheetLine> lines;
  int unlocked = 0;
  for (const Listing& listing : achievements) {
    // Held between 0 and what the achievement needs: 12 steps of 10 show as 10/10, count as
    // unlocked and give a progress of exactly 1, at which SetData turns the row's doneObj on.
    const auto done = std::clamp<std::int64_t>(steps(listing.id), 0, listing.steps);
    unlocked += done == listing.steps;
    lines.push_back({.picture = listing.picture,
                     .name = TextManager::Get(listing.name),
                     .detail = TextManager::Format(listing.detail, listing.steps),
                     .value = Util::Format("{0:n0}/{1:n0}", done, listing.steps),
                     .progress = static_cast<float>(done) / listing.steps});
  }
  Sheet& sheet = Present("achievements");
  sheet.messageText->text = TextManager::Format("sheet_unlocked", unlocked, lines.Count());
  sheet.UpdateList(lines);
}

void ServiceSheets::ShowLeaderboards(const TallyReader& scores) {
  List<SheetLine> lines;
  for (const Listing& listing : leaderboards) {
    // Progress is left at 0, so a row that has a gauge shows it empty and its doneObj stays off.
    lines.push_back({.picture = listing.picture,
                     .name = TextManager::Get(listing.name),
                     .detail = TextManager::Get(listing.detail),
                     .value = Util::GroupDigits(scores(listing.id))});
  }
  Present("leaderboards").UpdateList(lines);
}

void ServiceSheets::ShowShared(const std::string& title, const std::string& text, bool copied) {
  Sheet& sheet = Present("shared");
  sheet.titleText->text = title;
  sheet.messageText->text = TextManager::Get(copied ? "sheet_copied" : "sheet_not_copied");
  // The shared text is shown whether or not it was copied, so the player can still read it off the
  // sheet.
  sheet.valueText->text = text;
}

}  // namespace vosk
