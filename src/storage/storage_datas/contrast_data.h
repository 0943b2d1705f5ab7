/*
 * Keeps one flag and one variant value per test, plus the overall group, as a single record that
 * is saved and loaded as a unit. Callers read through const getters and write through setters,
 * which hand the member to SetProperty of the base instead of assigning it. Members passes the
 * same fields by name to a visitor, and the nested Container ties the record to its storage path
 * and its default contents. Adding a test therefore takes data members with initialisers, their
 * accessors and matching lines in Members.
 */
#pragma once
// The A/B test group drawn for this player and the variant of each test.
#include <memory>
#include <utility>

#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"
#include "storage/types/contrast_group_type.h"
#include "storage/types/contrast_variant_types.h"

namespace Lorvane::Storage::StorageDatas {

// The record passes itself to StorageRecord as the template argument, which lets the base reach
// the static Members list of the concrete type without a virtual call. The getters return by
// value, so callers can change a field only through its setter.
class ContrastData : public GameFramework::Storage::StorageRecord<ContrastData> {
 public:
  // Starts false and nothing in this class turns it on, so a default record reads as not
  // initialised until a caller sets the flag.
  bool IsInitialize() const { return isInitialize; }
  // The member goes to SetProperty by reference so that the base carries out the write; assigning
  // isInitialize directly would bypass the base.
  void SetIsInitialize(bool value) { SetProperty(isInitialize, value); }
  // The getter shares its name with the type it returns, and inside the class the bare name finds
  // the method, so the type is spelled with its namespace path.
  Lorvane::Strategy::Contrast::ContrastGroupType ContrastGroupType() const { return contrastGroupType; }
  // Replaces the group alone: flags and variants drawn under the former group stay until their own
  // setters are called.
  void SetContrastGroupType(Lorvane::Strategy::Contrast::ContrastGroupType value) { SetProperty(contrastGroupType, value); }
  // The variant alone does not show whether the player takes part, because nativeAdsType holds a
  // value even while this flag is false. A player outside the test and one given the variant with
  // value 0 differ only in the flag. The tests below use the same pairing.
  bool IsNativeAdsContrastUser() const { return isNativeAdsContrastUser; }
  void SetIsNativeAdsContrastUser(bool value) { SetProperty(isNativeAdsContrastUser, value); }
  Lorvane::Strategy::Contrast::NativeAds::NativeAdsType NativeAdsType() const { return nativeAdsType; }
  // Leaves the flag untouched, so enrolling a player takes two calls, this one and
  // SetIsNativeAdsContrastUser(true). Clearing the flag later does not reset the variant either.
  void SetNativeAdsType(Lorvane::Strategy::Contrast::NativeAds::NativeAdsType value) { SetProperty(nativeAdsType, value); }
  bool IsWinningStreakContrastUser() const { return isWinningStreakContrastUser; }
  void SetIsWinningStreakContrastUser(bool value) { SetProperty(isWinningStreakContrastUser, value); }
  Lorvane::Strategy::Contrast::WinningStreak::WinningStreakType WinningStreakType() const { return winningStreakType; }
  void SetWinningStreakType(Lorvane::Strategy::Contrast::WinningStreak::WinningStreakType value) { SetProperty(winningStreakType, value); }
  bool IsFullAdsExistContrastUser() const { return isFullAdsExistContrastUser; }
  void SetIsFullAdsExistContrastUser(bool value) { SetProperty(isFullAdsExistContrastUser, value); }
  Lorvane::Strategy::Contrast::FullAdsExist::FullAdsExistType FullAdsExistType() const { return fullAdsExistType; }
  void SetFullAdsExistType(Lorvane::Strategy::Contrast::FullAdsExist::FullAdsExistType value) { SetProperty(fullAdsExistType, value); }
  bool IsFontSizeContrastUser() const { return isFontSizeContrastUser; }
  void SetIsFontSizeContrastUser(bool value) { SetProperty(isFontSizeContrastUser, value); }
  Lorvane::Strategy::Contrast::FontSize::FontSizeType FontSizeType() const { return fontSizeType; }
  void SetFontSizeType(Lorvane::Strategy::Contrast::FontSize::FontSizeType value) { SetProperty(fontSizeType, value); }
  bool IsStartGameContrastUser() const { return isStartGameContrastUser; }
  void SetIsStartGameContrastUser(bool value) { SetProperty(isStartGameContrastUser, value); }
  Lorvane::Strategy::Contrast::StartGame::StartGameType StartGameType() const { return startGameType; }
  void SetStartGameType(Lorvane::Strategy::Contrast::StartGame::StartGameType value) { SetProperty(startGameType, value); }
  bool IsOptionsContrastUser() const { return isOptionsContrastUser; }
  void SetIsOptionsContrastUser(bool value) { SetProperty(isOptionsContrastUser, value); }
  Lorvane::Strategy::Contrast::Options::OptionsType OptionsType() const { return optionsType; }
  void SetOptionsType(Lorvane::Strategy::Contrast::Options::OptionsType value) { SetProperty(optionsType, value); }
  bool IsNewMode1ContrastUser() const { return isNewMode1ContrastUser; }
  void SetIsNewMode1ContrastUser(bool value) { SetProperty(isNewMode1ContrastUser, value); }
  Lorvane::Strategy::Contrast::NewMode1::NewMode1Type NewMode1Type() const { return newMode1Type; }
  void SetNewMode1Type(Lorvane::Strategy::Contrast::NewMode1::NewMode1Type value) { SetProperty(newMode1Type, value); }
  bool IsLeaderboardContrastUser() const { return isLeaderboardContrastUser; }
  void SetIsLeaderboardContrastUser(bool value) { SetProperty(isLeaderboardContrastUser, value); }
  Lorvane::Strategy::Contrast::Leaderboard::LeaderboardType LeaderboardType() const { return leaderboardType; }
  void SetLeaderboardType(Lorvane::Strategy::Contrast::Leaderboard::LeaderboardType value) { SetProperty(leaderboardType, value); }
  bool IsPropsContrastUser() const { return isPropsContrastUser; }
  void SetIsPropsContrastUser(bool value) { SetProperty(isPropsContrastUser, value); }
  Lorvane::Strategy::Contrast::Props::PropsType PropsType() const { return propsType; }
  void SetPropsType(Lorvane::Strategy::Contrast::Props::PropsType value) { SetProperty(propsType, value); }
  bool IsHeadLevelContrastUser() const { return isHeadLevelContrastUser; }
  void SetIsHeadLevelContrastUser(bool value) { SetProperty(isHeadLevelContrastUser, value); }
  Lorvane::Strategy::Contrast::HeadLevel::HeadLevelType HeadLevelType() const { return headLevelType; }
  void SetHeadLevelType(Lorvane::Strategy::Contrast::HeadLevel::HeadLevelType value) { SetProperty(headLevelType, value); }
  bool IsNewMode27ContrastUser() const { return isNewMode27ContrastUser; }
  void SetIsNewMode27ContrastUser(bool value) { SetProperty(isNewMode27ContrastUser, value); }
  Lorvane::Strategy::Contrast::NewMode27::NewMode27Type NewMode27Type() const { return newMode27Type; }
  void SetNewMode27Type(Lorvane::Strategy::Contrast::NewMode27::NewMode27Type value) { SetProperty(newMode27Type, value); }
  bool IsProfileAchievementContrastUser() const { return isProfileAchievementContrastUser; }
  void SetIsProfileAchievementContrastUser(bool value) { SetProperty(isProfileAchievementContrastUser, value); }
  Lorvane::Strategy::Contrast::ProfileAchievement::ProfileAchievementType ProfileAchievementType() const { return profileAchievementType; }
  void SetProfileAchievementType(Lorvane::Strategy::Contrast::ProfileAchievement::ProfileAchievementType value) { SetProperty(profileAchievementType, value); }
  bool IsDailyChallengeContrastUser() const { return isDailyChallengeContrastUser; }
  void SetIsDailyChallengeContrastUser(bool value) { SetProperty(isDailyChallengeContrastUser, value); }
  Lorvane::Strategy::Contrast::DailyChallenge::DailyChallengeType DailyChallengeType() const { return dailyChallengeType; }
  void SetDailyChallengeType(Lorvane::Strategy::Contrast::DailyChallenge::DailyChallengeType value) { SetProperty(dailyChallengeType, value); }
  // A third field that the other tests do not have. It is independent of the type: after
  // SetDailyChallengeType the former state is still here, so a caller that needs a matching state
  // sets it as well.
  Lorvane::Strategy::Contrast::DailyChallenge::DailyChallengeState DailyChallengeState() const { return dailyChallengeState; }
  void SetDailyChallengeState(Lorvane::Strategy::Contrast::DailyChallenge::DailyChallengeState value) { SetProperty(dailyChallengeState, value); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    // Self is deduced as const or non-const from the argument, so this one list serves a visitor
    // that reads the fields and one that fills them in. The order of the calls is the stored
    // order, and moving a line changes it.
    field("isInitialize", s.isInitialize);
    // The string is the name given to the visitor and is not tied to the C++ member: renaming the
    // member leaves it as it is, while editing the string changes the name the value is passed
    // under.
    field("contrastGroupType", s.contrastGroupType);
    field("isNativeAdsContrastUser", s.isNativeAdsContrastUser);
    field("nativeAdsType", s.nativeAdsType);
    field("isWinningStreakContrastUser", s.isWinningStreakContrastUser);
    field("winningStreakType", s.winningStreakType);
    field("isFullAdsExistContrastUser", s.isFullAdsExistContrastUser);
    field("fullAdsExistType", s.fullAdsExistType);
    field("isFontSizeContrastUser", s.isFontSizeContrastUser);
    field("fontSizeType", s.fontSizeType);
    field("isStartGameContrastUser", s.isStartGameContrastUser);
    field("startGameType", s.startGameType);
    field("isOptionsContrastUser", s.isOptionsContrastUser);
    field("optionsType", s.optionsType);
    field("isNewMode1ContrastUser", s.isNewMode1ContrastUser);
    field("newMode1Type", s.newMode1Type);
    field("isLeaderboardContrastUser", s.isLeaderboardContrastUser);
    field("leaderboardType", s.leaderboardType);
    field("isPropsContrastUser", s.isPropsContrastUser);
    field("propsType", s.propsType);
    field("isHeadLevelContrastUser", s.isHeadLevelContrastUser);
    field("headLevelType", s.headLevelType);
    field("isNewMode27ContrastUser", s.isNewMode27ContrastUser);
    field("newMode27Type", s.newMode27Type);
    field("isProfileAchievementContrastUser", s.isProfileAchievementContrastUser);
    field("profileAchievementType", s.profileAchievementType);
    field("isDailyChallengeContrastUser", s.isDailyChallengeContrastUser);
    field("dailyChallengeType", s.dailyChallengeType);
    // The last of 29 entries, one for each of the 29 data members below. A member without an entry
    // here would still work in memory but would never reach the visitor.
    field("dailyChallengeState", s.dailyChallengeState);
  }

  // Defined while ContrastData is still incomplete, so StorageDataContainerOf may need the full
  // type only inside its member function bodies; a ContrastData held there by value would not
  // compile.
  class Container : public GameFramework::Storage::StorageDataContainerOf<ContrastData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    // Hands on a reference and copies nothing, so the path array has to outlive this call.
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::UserContrastDataPath(); }

   protected:
    // Each call builds a new record from the member initialisers below, without running any
    // setter, and passes ownership to the caller through the unique_ptr.
    std::unique_ptr<ContrastData> GetDefaultData() override { return std::make_unique<ContrastData>(); }
  };

 private:
  // No constructor is declared, so these initialisers alone decide what a default record contains.
  bool isInitialize = false;
  // Empty braces value-initialise the member, which for an enumeration means the value 0,
  // whichever enumerator has it. Renumbering the enumerators would therefore change what a default
  // record means.
  Lorvane::Strategy::Contrast::ContrastGroupType contrastGroupType{};
  bool isNativeAdsContrastUser = false;
  Lorvane::Strategy::Contrast::NativeAds::NativeAdsType nativeAdsType{};
  bool isWinningStreakContrastUser = false;
  Lorvane::Strategy::Contrast::WinningStreak::WinningStreakType winningStreakType{};
  bool isFullAdsExistContrastUser = false;
  Lorvane::Strategy::Contrast::FullAdsExist::FullAdsExistType fullAdsExistType{};
  bool isFontSizeContrastUser = false;
  Lorvane::Strategy::Contrast::FontSize::FontSizeType fontSizeType{};
  bool isStartGameContrastUser = false;
  Lorvane::Strategy::Contrast::StartGame::StartGameType startGameType{};
  bool isOptionsContrastUser = false;
  Lorvane::Strategy::Contrast::Options::OptionsType optionsType{};
  bool isNewMode1ContrastUser = false;
  Lorvane::Strategy::Contrast::NewMode1::NewMode1Type newMode1Type{};
  bool isLeaderboardContrastUser = false;
  Lorvane::Strategy::Contrast::Leaderboard::LeaderboardType leaderboardType{};
  bool isPropsContrastUser = false;
  Lorvane::Strategy::Contrast::Props::PropsType propsType{};
  bool isHeadLevelContrastUser = false;
  Lorvane::Strategy::Contrast::HeadLevel::HeadLevelType headLevelType{};
  bool isNewMode27ContrastUser = false;
  Lorvane::Strategy::Contrast::NewMode27::NewMode27Type newMode27Type{};
  bool isProfileAchievementContrastUser = false;
  Lorvane::Strategy::Contrast::ProfileAchievement::ProfileAchievementType profileAchievementType{};
  bool isDailyChallengeContrastUser = false;
  Lorvane::Strategy::Contrast::DailyChallenge::DailyChallengeType dailyChallengeType{};
  Lorvane::Strategy::Contrast::DailyChallenge::DailyChallengeState dailyChallengeState{};
};

}  // namespace Lorvane::Storage::StorageDatas
