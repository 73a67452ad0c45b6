#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Gameplay {

// Item identities; the values are not consecutive and the member names double as text.
enum class ItemID : std::int32_t {
    Empty = 0,
    Picklock = 1,
    BlueKey = 2,
    GreenKey = 3,
    YellowKey = 4,
    RedKey = 5,
    PurpleKey = 27,
    OrangeKey = 29,
    SafeCode = 6,
    Lighter = 7,
    Hacksaw = 8,
    Wrench = 9,
    ScrewDriver = 10,
    Hammer = 11,
    Sledgehammer = 12,
    Brick = 21,
    WoodPlank = 28,
    DrainTap = 30,
    Axe = 37,
    SecretDoor_Skull = 13,
    SecretDoor_Candle = 14,
    IceCube = 31,
    MysticalCat = 32,
    Firewood = 33,
    AlcoholTincture = 34,
    ElectricFuse = 35,
    Fuel = 36,
    VHSTape = 38,
    Well_Handle = 39,
    Well_Hook = 40,
    Well_Frame = 41,
    Well_Drum = 42,
    Car_Battery = 15,
    Car_CoolerRadiator = 16,
    Car_Fan = 17,
    Car_Seat = 18,
    Car_Water_Container = 19,
    Car_Wheel = 20,
    Moped_Handlebars = 22,
    Moped_ThrottleHandle = 23,
    Moped_FrontShock = 24,
    Moped_Seat = 25,
    Moped_Wheel = 26,
    Railcar_Engine = 43,
    Railcar_Ignition_Coil = 44,
    Railcar_Ignition_Wire = 45,
    Railcar_Wheel = 46,
    Railcar_Rail_Piece = 47,
    Railcar_Rail_Crutch = 48,
    Helicopter_Control_Stick = 49,
    Helicopter_Tail_Rotor = 50,
    Helicopter_Fuel_Tank = 51,
    Helicopter_Detail_1 = 52,
    Helicopter_Detail_2 = 53,
    Helicopter_Toothed_Belt = 54,
    Event_Snowman_Bottom = 601,
    Event_Snowman_Middle = 602,
    Event_Snowman_Head = 603,
    Event_Snowman_Nose = 604,
    Event_Snowman_Arm = 605,
    Event_Snowman_Scarf = 606,
    Event_Snowman_Hat = 607,
    Soon = 500,
};

// The member's name; a value without a member reads as its decimal digits.
std::string ToString(ItemID id);
// Every member with its name, in declaration order, for reading names from data.
std::vector<std::pair<std::string, ItemID>> ItemIDNames();

}  // namespace Quorvane::Gameplay
