/*
 * Holds what lists and rows share whatever their record type: focus, visibility, scrolling and the
 * stock of rows. The typed list adopts placed rows first, adds what is lacking and hides the
 * surplus, so a row's index is its record's index.
 */
#include "game/presentation/CustomList.h"

#include "engine/content/Describe.h"
#include "engine/ui/ScrollView.h"

namespace vosk {

COMPONENT(ListRow, Component) {
  SETTINGS(focusObj);
  HANDLERS(ClickItem);
}
COMPONENT(ListBase, Component) { SETTINGS(listParent, itemObj, isFocusing); }

void ListRow::Focus(ListRow* focusItem) {
  if (focusObj) focusObj->SetActive(focusItem == this);
}

void ListRow::TakeFocus() {
  if (const Ref<ListBase> list = GetComponentInParent<ListBase>()) list->Focus(this);
}

void ListBase::Focus(int idx) {
  if (listItems.HasIndex(idx)) Focus(listItems[idx].Get());
}

// Tells all rows, hidden ones too, so the old focus goes out as the new one lights up.
void ListBase::Focus(ListRow* target) {
  if (!isFocusing) return;
  for (const Ref<ListRow>& row : listItems) row->Focus(target);
}

Ref<SceneObject> ListBase::GetItem(int idx) const {
  return listItems.HasIndex(idx) ? &listItems[idx]->Object() : nullptr;
}

void ListBase::Active(bool active) {
  for (const Ref<ListRow>& row : listItems) row->Active(active);
}

void ListBase::SetScroll(float val) {
  if (const Ref<ScrollView> scroll = GetComponentInChildren<ScrollView>()) scroll->SetVerticalPosition(val);
}

void ListBase::AdoptRows() {
  const SceneObject& parent = RowParent();
  // Added rows are children of the same parent, so equal counts mean there is nothing left to
  // adopt.
  if (listItems.Count() >= parent.ChildCount()) return;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const Ref<ListRow> row = parent.Child(i).GetComponent<ListRow>();
    if (row && !listItems.Contains(row)) listItems.push_back(row);
  }
}

ListRow& ListBase::AddRow() {
  const Ref<SceneObject> object = Instantiate(itemObj, &RowParent());
  object->SetName(fmt::format("{}_{}", itemObj.Name(), listItems.Count()));
  // The prefab must carry a ListRow, since the result is used unchecked.
  ListRow& row = *object->GetComponent<ListRow>();
  listItems.push_back(&row);
  return row;
}

void ListBase::HideRowsFrom(int index) {
  for (int i = index; i < listItems.Count(); ++i) listItems[i]->SetActive(false);
}

SceneObject& ListBase::RowParent() const { return listParent ? *listParent : Object(); }

}  // namespace vosk
