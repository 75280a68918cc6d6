/*
 * Draws a daily gift of one item and some coins. The player's level picks the list of items and
 * may boost the coins, while the day of the chain raises the amounts. Each call to DailyRewardGift
 * draws anew, so a caller has to keep the result to show what it granted.
 */
#include "services/daily_gift.h"

#include "core/user_data.h"
#include "core/values.h"
#include "home/home.h"

namespace tobrik {

namespace {

constexpr bool Supplement = true;
constexpr int LevelsPerRange = 10;
constexpr int CoinStep = 25;
constexpr GiftItem BeyondTheTable = {"fridge_czipsy"};

// An item that is listed several times is that much more likely.
// clang-format off
const std::vector<GiftItem> Ranges[] = {
    {{"fridge_czipsy"}, {"fridge_kanapka"}, {"bench_kawunia"}, {"bench_kawunia"}, {"bench_kawunia"},
     {"bench_kawunia"}, {"bench_kawunia"}, {"bench_vitaminy", Supplement}},
    {{"fridge_kielbasa"}, {"fridge_ogorek"}, {"fridge_cookies"}, {"fridge_herbata"}, {"bench_wodeczka"},
     {"bench_red_boll_1"}, {"bench_kawunia"}, {"bench_vitaminy", Supplement}, {"bench_bidon", Supplement}},
    {{"fridge_kebap"}, {"fridge_popkorn"}, {"fridge_pomarancza"}, {"fridge_smaruj_dzemorem"}, {"fridge_trymbak"},
     {"bench_wodeczka"}, {"bench_red_boll_2"}, {"bench_bidon", Supplement}, {"bench_glutamina", Supplement}},
    {{"fridge_zapiekanka"}, {"fridge_pomidor"}, {"fridge_lody"}, {"fridge_bubus"}, {"bench_wodeczka"},
     {"bench_liska"}, {"bench_red_boll_2"}, {"bench_glutamina", Supplement}, {"bench_amino_kompleks", Supplement}},
    {{"fridge_hot_dog"}, {"fridge_picca"}, {"fridge_banan"}, {"fridge_arbuz"}, {"fridge_uran"},
     {"fridge_oranszada_grazyna"}, {"bench_liska"}, {"bench_red_boll_3"}, {"bench_na_rzezbe", Supplement}},
    {{"fridge_kurczak"}, {"fridge_korniszony"}, {"fridge_czekolada"}, {"fridge_kola"}, {"bench_szpiryt"},
     {"bench_dzagermajster"}, {"bench_red_boll_3"}, {"bench_na_rzezbe", Supplement},
     {"bench_biceps_mejker", Supplement}},
    {{"fridge_schaboszczak"}, {"fridge_brokul"}, {"fridge_cukier"}, {"fridge_srakawita"}, {"bench_dzagermajster"},
     {"bench_azbest"}, {"bench_red_boll_3"}, {"bench_mega_masa", Supplement}, {"bench_biceps_mejker", Supplement}},
    {{"fridge_sragetti"}, {"fridge_kalafior"}, {"fridge_ssak"}, {"fridge_fucta"}, {"bench_azbest"},
     {"bench_dzagermajster"}, {"bench_red_boll_3"}, {"bench_kreatyna", Supplement}, {"bench_proteiny", Supplement}},
    {{"fridge_karpiu"}, {"fridge_borszcz"}, {"fridge_laseczka"}, {"fridge_plynne_bialko"}, {"bench_dzagermajster"},
     {"bench_azbest"}, {"bench_red_boll_3"}, {"bench_proteiny", Supplement}, {"bench_na_mase", Supplement}},
};
// clang-format on

Prize DrawItem(int day) {
    // Level 10 gives (10 - 1) / 10 + 1 = 1 and level 11 gives 2. From level 91 the list is empty,
    // and the fixed item stands in so that randomElement never gets an empty list.
    const auto items = DailyRewardData((userData->level - 1) / LevelsPerRange + 1);
    const GiftItem item = items.empty() ? BeyondTheTable : randomElement(items);
    // The prefix decides the type, so an id without "fridge_" counts as a bench item. On day 3,
    // anything but a supplement comes in 3 to 5.
    const bool isFood = std::string_view(item.id).starts_with("fridge_");
    return {isFood ? Prize::Type::FridgeItem : Prize::Type::BenchItem,
            item.isSupplement ? randomInt(1, 2) : randomInt(day, day + 2), item.id};
}

Prize DrawCoins(int day) {
    // A boost below 1 is ignored, so it can't shrink the gift.
    const double bonus = std::max(1.0, CalculateGoldBoost(userData->level));
    // Day 1 gives 100 to 300 before the boost. A draw of 137 with a boost of 1.2 makes 164.4,
    // which is cut down to 150, a multiple of 25.
    const double coins = (200 * day + randomInt(-100, 100)) * bonus;
    return {Prize::Type::Money, roundToInt(std::trunc(coins / CoinStep) * CoinStep)};
}

} // namespace

std::span<const GiftItem> DailyRewardData(int range) {
    if (range < 1 || range > std::ssize(Ranges))
        return {};
    // The span points into a table that lives as long as the program, so the caller may keep it.
    return Ranges[range - 1];
}

std::optional<DailyGift> DailyRewardGift(int day) {
    if (day < 1 || day > DailyChainDays)
        return std::nullopt;
    return DailyGift{DrawItem(day), DrawCoins(day)};
}

} // namespace tobrik
