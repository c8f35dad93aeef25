#include "text/tables/EN.h"

#include "text/tables/StoreAddress.h"

namespace {

constexpr TextEntry kEntries[] = {
    {"LANG_NAME", "English"},
    {"GAME_NAME", "Quillmere"},
    {"LENGHT_SM", "cm"},
    {"LENGHT_M", "m"},
    {"LENGHT_KM", "km"},
    {"LENGHT_FT", "ft"},
    {"LENGHT_IN", "in"},
    {"LENGHT_MI", "mil"},
    {"WEIGHT_GR", "gr."},
    {"WEIGHT_KG", "kg"},
    {"WEIGHT_LB", "lb"},
    {"WEIGHT_OZ", "oz"},
    {"DAY_MONDAY", "Monday"},
    {"DAY_TUESDAY", "Tuesday"},
    {"DAY_WEDNESDAY", "Wednesday"},
    {"DAY_THURDAY", "Thursday"},
    {"DAY_FRIDAY", "Friday"},
    {"DAY_SATURDAY", "Saturday"},
    {"DAY_SUNDAY", "Sunday"},
    {"DAY_MONDAY_SH", "Mon"},
    {"DAY_TUESDAY_SH", "Tue"},
    {"DAY_WEDNESDAY_SH", "Wed"},
    {"DAY_THURDAY_SH", "Thu"},
    {"DAY_FRIDAY_SH", "Fri"},
    {"DAY_SATURDAY_SH", "Sat"},
    {"DAY_SUNDAY_SH", "Sun"},
    {"CNT_COIN_1", "coin"},
    {"CNT_COIN_2", "coins"},
    {"CNT_COIN_5", "coins"},
    {"CNT_DAY_1", "day"},
    {"CNT_DAY_2", "days"},
    {"CNT_DAY_5", "days"},
    {"CNT_PEARL_1", "pearl"},
    {"CNT_PEARL_2", "pearls"},
    {"CNT_PEARL_5", "pearls"},
    {"LOCATION_BASE", "Base"},
    {"LOCATION_NAME_1", "\"Sweet home\""},
    {"LOCATION_NAME_2", "\"Predatory fish\""},
    {"LOCATION_NAME_3", "\"Carp pond\""},
    {"LOCATION_NAME_4", "\"Depth\""},
    {"LOCATION_NAME_5", "\"Halloween\""},
    {"LOCATION_NAME_6", "\"Mountain Lake\""},
    {"LOCATION_NAME_7", "\"Danube\""},
    {"LOCATION_NAME_8", "\"Gulf of Mexico\""},
    {"LOCATION_NAME_9", "\"Catalina Island\""},
    {"LOCATION_NAME_10", "\"Lake Winnipeg\""},
    {"LOCATION_NAME_11", "\"Lake Texoma\""},
    {"LOCATION_NAME_12", "\"Bahamas\""},
    {"LOCATION_NAME_13", "\"Alaska\""},
    {"LOCATION_NAME_14", "\"Everglades\""},
    {"WORLD_NAME_1", "Eastern Europe"},
    {"WORLD_NAME_2", "North America"},
    {"TOURNAMENT_MALE_NAMES", "James,John,Michael,David,Robert,William,Daniel,Thomas,Andrew,Christopher"},
    {"TOURNAMENT_FEMALE_NAMES", "Emily,Jessica,Sarah,Ashley,Amanda,Elizabeth,Emma,Samantha,Lauren,Nicole"},
    {"MSG_LEVEL_UP", "Congratulations! Your fisherman's level has increased to "},
    {"MSG_LEVEL_UP_BONUS", "And you get the same amount of bonus coins!"},
    {"SOUP_USE_CONFIRM", "Do you want to eat "},
    {"SOUP", "Soup"},
    {"FEEDBACK_SUB", "Feedback on Quillmere"},
    {"FEEDBACK_SUB_ADD", " (Player ID: {1})"},
    {"SHARE_GAME_TITLE", "Quillmere – a fishing game!"},
    {"SHARE_FISH_DESC", "🎣 I caught a fish {1} with a length of {2} and a weight of {3} in the game Quillmere\n"
                        "Download the free atmospheric fishing simulator for Android: " QM_STORE_ADDRESS},
    {"SHARE_GAME_DESC", "🎣 I'm playing Quillmere – an atmospheric fishing simulator!\n"
                        "Download free on Android: " QM_STORE_ADDRESS},
    {"ANNOUNCEMENT_3D_SOON", "Tarnhollow, a new 3D version of this game with multiplayer and online tournaments, will be released within the next two months!"},
    {"ANNOUNCEMENT_3D_RELEASED", "The first version of Tarnhollow with online tournaments is now available on {0}. Try it now!"},
    {"ANNOUNCEMENT_OK", "Got it"},
    {"ANNOUNCEMENT_DOWNLOAD", "Download game"},
};

}  // namespace

const TextDict& EN::dict() {
    static const TextDict table = MakeTextDict(kEntries);
    return table;
}
