#pragma once
// The promotion document the maker's server publishes, as read by the JSON object mapper: the keys
// are the field names, a missing key keeps the default below, an unknown key is ignored.

#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tolu {

// One picture of a promoted app.
struct ToluPromoImageModel {
  std::string id;
  // Where the picture is downloaded from.
  std::string url;

  bool operator==(const ToluPromoImageModel&) const = default;
};
LK_JSON_RECORD(ToluPromoImageModel, id, url)

// One promoted app.
struct ToluPromoModel {
  std::string id;
  std::string title;
  // The app's link (a store page).
  std::string url;
  ToluPromoImageModel icon;
  ToluPromoImageModel thumb;

  bool operator==(const ToluPromoModel&) const = default;
};
LK_JSON_RECORD(ToluPromoModel, id, title, url, icon, thumb)

// The promoted apps of one platform ("ios", "google", "web").
struct ToluPromoPlatformModel {
  std::string id;
  std::vector<ToluPromoModel> items;

  bool operator==(const ToluPromoPlatformModel&) const = default;
};
LK_JSON_RECORD(ToluPromoPlatformModel, id, items)

// An ad unit's switches as the server sees them; carried in the document, read by nobody here.
struct ToluServerAdModel {
  std::string id;
  int prio = 0;
  bool isDisabled = false;

  bool operator==(const ToluServerAdModel&) const = default;
};
LK_JSON_RECORD(ToluServerAdModel, id, prio, isDisabled)

// The document's root.
struct ToluServerModel {
  std::vector<ToluPromoPlatformModel> promos;
  std::vector<ToluServerAdModel> ads;

  bool operator==(const ToluServerModel&) const = default;
};
LK_JSON_RECORD(ToluServerModel, promos, ads)

}  // namespace tolu
