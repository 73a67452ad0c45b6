/*
 * Pairs each item identity with its text and serves both directions: ToString turns a value into
 * its name, and ItemIDNames hands out the whole table so that data can refer to items by name.
 * Both read the one table, so they cannot disagree. LevelLogic also finds items by this text,
 * which makes the names keys and not just labels.
 */
#include "game/level/ItemID.h"

#include <array>
#include <utility>
#include <vector>

namespace Quorvane::Gameplay {
namespace {

// A new ItemID member has to be added here by hand. Without its row, ToString gives digits and
// ItemIDNames leaves it out. Names must stay unique, as lookups compare them. The array's type and
// length are deduced from the rows, which works because each row decays to the same pair of ItemID
// and const char*.
constexpr std::array kNames{
    std::pair{ItemID::Empty, "Empty"},
    std::pair{ItemID::Picklock, "Picklock"},
    std::pair{ItemID::BlueKey, "BlueKey"},
    std::pair{ItemID::GreenKey, "GreenKey"},
    std::pair{ItemID::YellowKey, "YellowKey"},
    std::pair{ItemID::RedKey, "RedKey"},
    std::pair{ItemID::PurpleKey, "PurpleKey"},
    std::pair{ItemID::OrangeKey, "OrangeKey"},
    std::pair{ItemID::SafeCode, "SafeCode"},
    std::pair{ItemID::Lighter, "Lighter"},
    std::pair{ItemID::Hacksaw, "Hacksaw"},
    std::pair{ItemID::Wrench, "Wrench"},
    std::pair{ItemID::ScrewDriver, "ScrewDriver"},
    std::pair{ItemID::Hammer, "Hammer"},
    std::pair{ItemID::Sledgehammer, "Sledgehammer"},
    std::pair{ItemID::Brick, "Brick"},
    std::pair{ItemID::WoodPlank, "WoodPlank"},
    std::pair{ItemID::DrainTap, "DrainTap"},
    std::pair{ItemID::Axe, "Axe"},
    std::pair{ItemID::SecretDoor_Skull, "SecretDoor_Skull"},
    std::pair{ItemID::SecretDoor_Candle, "SecretDoor_Candle"},
    std::pair{ItemID::IceCube, "IceCube"},
    std::pair{ItemID::MysticalCat, "MysticalCat"},
    std::pair{ItemID::Firewood, "Firewood"},
    std::pair{ItemID::AlcoholTincture, "AlcoholTincture"},
    std::pair{ItemID::ElectricFuse, "ElectricFuse"},
    std::pair{ItemID::Fuel, "Fuel"},
    std::pair{ItemID::VHSTape, "VHSTape"},
    std::pair{ItemID::Well_Handle, "Well_Handle"},
    std::pair{ItemID::Well_Hook, "Well_Hook"},
    std::pair{ItemID::Well_Frame, "Well_Frame"},
    std::pair{ItemID::Well_Drum, "Well_Drum"},
    std::pair{ItemID::Car_Battery, "Car_Battery"},
    std::pair{ItemID::Car_CoolerRadiator, "Car_CoolerRadiator"},
    std::pair{ItemID::Car_Fan, "Car_Fan"},
    std::pair{ItemID::Car_Seat, "Car_Seat"},
    std::pair{ItemID::Car_Water_Container, "Car_Water_Container"},
    std::pair{ItemID::Car_Wheel, "Car_Wheel"},
    std::pair{ItemID::Moped_Handlebars, "Moped_Handlebars"},
    std::pair{ItemID::Moped_ThrottleHandle, "Moped_ThrottleHandle"},
    std::pair{ItemID::Moped_FrontShock, "Moped_FrontShock"},
    std::pair{ItemID::Moped_Seat, "Moped_Seat"},
    std::pair{ItemID::Moped_Wheel, "Moped_Wheel"},
    std::pair{ItemID::Railcar_Engine, "Railcar_Engine"},
    std::pair{ItemID::Railcar_Ignition_Coil, "Railcar_Ignition_Coil"},
    std::pair{ItemID::Railcar_Ignition_Wire, "Railcar_Ignition_Wire"},
    std::pair{ItemID::Railcar_Wheel, "Railcar_Wheel"},
    std::pair{ItemID::Railcar_Rail_Piece, "Railcar_Rail_Piece"},
    std::pair{ItemID::Railcar_Rail_Crutch, "Railcar_Rail_Crutch"},
    std::pair{ItemID::Helicopter_Control_Stick, "Helicopter_Control_Stick"},
    std::pair{ItemID::Helicopter_Tail_Rotor, "Helicopter_Tail_Rotor"},
    std::pair{ItemID::Helicopter_Fuel_Tank, "Helicopter_Fuel_Tank"},
    std::pair{ItemID::Helicopter_Detail_1, "Helicopter_Detail_1"},
    std::pair{ItemID::Helicopter_Detail_2, "Helicopter_Detail_2"},
    std::pair{ItemID::Helicopter_Toothed_Belt, "Helicopter_Toothed_Belt"},
    std::pair{ItemID::Event_Snowman_Bottom, "Event_Snowman_Bottom"},
    std::pair{ItemID::Event_Snowman_Middle, "Event_Snowman_Middle"},
    std::pair{ItemID::Event_Snowman_Head, "Event_Snowman_Head"},
    std::pair{ItemID::Event_Snowman_Nose, "Event_Snowman_Nose"},
    std::pair{ItemID::Event_Snowman_Arm, "Event_Snowman_Arm"},
    std::pair{ItemID::Event_Snowman_Scarf, "Event_Snowman_Scarf"},
    std::pair{ItemID::Event_Snowman_Hat, "Event_Snowman_Hat"},
    std::pair{ItemID::Soon, "Soon"},
};

}  // namespace

// Searches by value because the values have gaps and cannot serve as indexes: PurpleKey is 27 but
// stands in row 6, counted from 0.
std::string ToString(ItemID id) {
    for (const auto& [value, name] : kNames) {
        if (value == id)
            return name;
    }
    // Reached by a number cast to ItemID that has no row, for example 100, which reads as "100".
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace Quorvane::Gameplay

namespace Quorvane::Gameplay {

// Builds a new vector with its own strings on each call, so the caller may change or keep it.
std::vector<std::pair<std::string, ItemID>> ItemIDNames() {
    std::vector<std::pair<std::string, ItemID>> names;
    // The order within a pair is swapped here: the table has the value first, the result the name
    // first, which is the shape the enum registration in ItemTypes.cpp takes.
    for (const auto& [value, name] : kNames)
        names.emplace_back(name, value);
    return names;
}

}  // namespace Quorvane::Gameplay
