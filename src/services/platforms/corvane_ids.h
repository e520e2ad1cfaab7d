/*
 * Holds the achievement identifiers as compile-time strings, with no state and no functions, so
 * nothing has to be created or called before they are used. Each is a view of a string literal,
 * which lives as long as the program, so the views can be copied and kept freely.
 */
#pragma once

#include <string_view>

namespace Systems::Services {

/// The games service's identifiers of the game's achievements. The game looks identifiers up in
/// the "games-ids" resource instead, which must agree with these.
struct CorvaneIds {
    // The part after the dot repeats the member's name without its achievement_ prefix:
    // achievement_tower_builder gives corvane.tower_builder. The compiler checks the member's name
    // but not the text, so a slip in the text shows up only when the program runs.
    static constexpr std::string_view achievement_engineer = "corvane.engineer";
    static constexpr std::string_view achievement_repair = "corvane.repair";
    static constexpr std::string_view achievement_tower_builder = "corvane.tower_builder";
    static constexpr std::string_view achievement_liberator = "corvane.liberator";
    static constexpr std::string_view achievement_dust_fighter = "corvane.dust_fighter";
    static constexpr std::string_view achievement_street_food = "corvane.street_food";
    static constexpr std::string_view achievement_express_home_delivery = "corvane.express_home_delivery";
    static constexpr std::string_view achievement_fixer = "corvane.fixer";
    static constexpr std::string_view achievement_justice = "corvane.justice";
    static constexpr std::string_view achievement_dreamkeeper = "corvane.dreamkeeper";
    static constexpr std::string_view achievement_florist = "corvane.florist";
    static constexpr std::string_view achievement_rusty = "corvane.rusty";
    static constexpr std::string_view achievement_best_friends_forever = "corvane.best_friends_forever";
    static constexpr std::string_view achievement_peacemaker = "corvane.peacemaker";
    static constexpr std::string_view achievement_samaritan = "corvane.samaritan";
    static constexpr std::string_view achievement_fisher = "corvane.fisher";
    static constexpr std::string_view achievement_troubleshooter = "corvane.troubleshooter";
    static constexpr std::string_view achievement_game_changer = "corvane.game_changer";
};

}  // namespace Systems::Services
