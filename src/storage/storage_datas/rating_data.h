/*
 * Stores scores in a map nested by language and then by an int key, edited in place and saved as
 * one field.
 */
#pragma once
// The best rating score of every Normal level, per language.
#include <map>
#include <memory>
#include <utility>

#include "frame/shared_types.h"
#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage::StorageDatas {

class RatingData : public GameFramework::Storage::StorageRecord<RatingData> {
 public:
  // Keeping the best score is up to the caller, since the map takes whatever is assigned: with 3
  // stored, a new 2 must be compared and dropped first. A missing level read with [] is inserted
  // with score 0.
  std::map<GameFramework::Localization::Language, std::map<int, int>>& RatingDatas() { return GetPropertyDirty(ratingDatas); }
  void SetRatingDatas(std::map<GameFramework::Localization::Language, std::map<int, int>> value) { SetPropertyDirty(ratingDatas, std::move(value)); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    // Stored under the name ratings, which differs from the member name.
    field("ratings", s.ratingDatas);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<RatingData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::RatingPath(); }

   protected:
    std::unique_ptr<RatingData> GetDefaultData() override { return std::make_unique<RatingData>(); }
  };

 private:
  std::map<GameFramework::Localization::Language, std::map<int, int>> ratingDatas{};
};

}  // namespace Lorvane::Storage::StorageDatas
