// A list view and its rows. The list keeps every row it has made, shows one per record and hides the rest.
//
//   class StageSelectList : public CustomList<StageSelectData> {};    COMPONENT(StageSelectList, ListBase) {}
//   class StageSelectItem : public ListItem<StageSelectData> {...};   COMPONENT(StageSelectItem, ListRow) {...}
#pragma once

#include <functional>

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

namespace vosk {

class ListBase;

// The part of a row that does not depend on its record.
class ListRow : public Component {
 public:
  Ref<SceneObject> focusObj;  // shown on the focused row only

  virtual void Active(bool active) { isActive = active; }
  // The handler of the row's button.
  virtual void ClickItem() = 0;
  virtual void Focus(ListRow* focusItem);

 protected:
  // Asks the list around this row to focus it.
  void TakeFocus();

  bool isActive = false;
};

// The part of a list that does not depend on its records.
class ListBase : public Component {
 public:
  Ref<SceneObject> listParent;  // holds the rows, usually in a layout; the list's own object when unset
  Prefab itemObj;
  bool isFocusing = false;

  void Focus(int idx);
  // No row clears the focus.
  void Focus(ListRow* target);
  // Empty beyond the rows held.
  Ref<SceneObject> GetItem(int idx) const;
  void Active(bool active);
  // 1 is the top.
  void SetScroll(float val);
  int CurrentCount() const { return currentCount; }

 protected:
  // Takes in the rows that content has placed under the parent.
  void AdoptRows();
  ListRow& AddRow();
  void HideRowsFrom(int index);

  List<Ref<ListRow>> listItems;
  int currentCount = 0;

 private:
  SceneObject& RowParent() const;
};

template <class T>
class ListItem : public ListRow {
 public:
  using ClickEvent = std::function<void(const T&)>;

  const T& GetData() const { return data; }
  virtual void SetData(const T& newData) { data = newData; }
  virtual void SetEvent(ClickEvent event) { clickEvent = std::move(event); }

  void ClickItem() override {
    // Copies, since the callback may refill the list.
    if (const ClickEvent event = clickEvent) event(T(data));
    TakeFocus();
  }

 protected:
  T data{};
  ClickEvent clickEvent;
};

template <class T>
class CustomList : public ListBase {
 public:
  using ClickEvent = typename ListItem<T>::ClickEvent;

  virtual void UpdateList(const List<T>& datas) {
    AdoptRows();
    currentCount = datas.Count();
    for (int i = 0; i < datas.Count(); ++i) {
      if (i == listItems.Count()) Typed(AddRow()).SetEvent(clickEvent);
      // Shown first: a row may start a routine as it is filled.
      listItems[i]->SetActive(true);
      Typed(*listItems[i]).SetData(datas[i]);
    }
    HideRowsFrom(datas.Count());
  }

  // Reaches the rows held now and those made later. Wrap a method with `Bind(this, &Owner::Method)`.
  void SetEvent(ClickEvent event) {
    clickEvent = std::move(event);
    for (const Ref<ListRow>& row : listItems) Typed(*row).SetEvent(clickEvent);
  }

  // The rows in use.
  List<Ref<ListItem<T>>> GetList() const {
    List<Ref<ListItem<T>>> rows;
    for (int i = 0; i < currentCount; ++i) rows.push_back(&Typed(*listItems[i]));
    return rows;
  }

 private:
  static ListItem<T>& Typed(ListRow& row) { return dynamic_cast<ListItem<T>&>(row); }

  ClickEvent clickEvent;
};

}  // namespace vosk
