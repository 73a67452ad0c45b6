#include "game/player/input/GameInputActions.h"

namespace Quorvane::Input {

// The description of the game's input actions: maps, actions, bindings and control schemes.
const char* const GameInputActions::Description = R"json({
  "version": 1,
  "name": "GameInputActions",
  "maps": [
    {
      "name": "Gameplay",
      "id": "c84e20fe-e124-5fc0-8332-b494b450b188",
      "actions": [
        {
          "name": "Move",
          "type": "Value",
          "id": "ace131f3-fdc8-55a5-9cee-eeb0274fb1e2",
          "expectedControlType": "Vector2",
          "processors": "",
          "interactions": "",
          "initialStateCheck": true
        },
        {
          "name": "Look",
          "type": "Value",
          "id": "9e6fc1d5-5a97-50b9-9053-7329ddbbd32e",
          "expectedControlType": "Vector2",
          "processors": "",
          "interactions": "",
          "initialStateCheck": true
        },
        {
          "name": "Interact",
          "type": "Value",
          "id": "7bbf550f-7cd4-5958-a746-151f78b0012b",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": true
        },
        {
          "name": "DropItem",
          "type": "Button",
          "id": "c2b2e141-3c7a-5bed-83ef-d6409685331f",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "Crouch",
          "type": "Button",
          "id": "8a3f825f-879d-51a6-b0c6-83b9be88632d",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "Unhide",
          "type": "Button",
          "id": "990bac18-4357-5b34-8f0a-4af69fa51d8b",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "Sprint",
          "type": "PassThrough",
          "id": "8deec399-84c1-5739-911b-e4e957602723",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        }
      ],
      "bindings": [
        {
          "name": "WASD",
          "id": "cb1a5c49-6808-5c0b-acf9-64d7a31a7d8c",
          "path": "2DVector",
          "interactions": "",
          "processors": "",
          "groups": "",
          "action": "Move",
          "isComposite": true,
          "isPartOfComposite": false
        },
        {
          "name": "up",
          "id": "c4f720c7-2867-5db6-a7b4-f42426cd7e43",
          "path": "<Keyboard>/w",
          "interactions": "",
          "processors": "",
          "groups": "KeyboardMouse;Keyboard&Mouse",
          "action": "Move",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "down",
          "id": "c1e17ffd-793b-569a-a5c8-f149fc843057",
          "path": "<Keyboard>/s",
          "interactions": "",
          "processors": "",
          "groups": "KeyboardMouse;Keyboard&Mouse",
          "action": "Move",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "left",
          "id": "99aac494-6965-534b-8b25-24fa73eada1a",
          "path": "<Keyboard>/a",
          "interactions": "",
          "processors": "",
          "groups": "KeyboardMouse;Keyboard&Mouse",
          "action": "Move",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "right",
          "id": "1277a025-b59d-5107-8a10-40f1a450d8d7",
          "path": "<Keyboard>/d",
          "interactions": "",
          "processors": "",
          "groups": "KeyboardMouse;Keyboard&Mouse",
          "action": "Move",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "up",
          "id": "1e19f95e-5eb5-5d3d-acda-7e645aaae37f",
          "path": "<Keyboard>/upArrow",
          "interactions": "",
          "processors": "",
          "groups": "KeyboardMouse;Keyboard&Mouse",
          "action": "Move",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "down",
          "id": "435c26fc-b691-5ac8-b519-452a6b6e8cee",
          "path": "<Keyboard>/downArrow",
          "interactions": "",
          "processors": "",
          "groups": "KeyboardMouse;Keyboard&Mouse",
          "action": "Move",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "left",
          "id": "f5b8328d-f4ca-5619-9c92-fc0b75f9f8aa",
          "path": "<Keyboard>/leftArrow",
          "interactions": "",
          "processors": "",
          "groups": "KeyboardMouse;Keyboard&Mouse",
          "action": "Move",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "right",
          "id": "4d9ae14a-5d5d-5c39-9c64-54130ceedaef",
          "path": "<Keyboard>/rightArrow",
          "interactions": "",
          "processors": "",
          "groups": "KeyboardMouse;Keyboard&Mouse",
          "action": "Move",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "",
          "id": "c6e14d40-d0b4-5b81-9c23-0db5c62e73f4",
          "path": "<Gamepad>/leftStick",
          "interactions": "",
          "processors": "StickDeadzone",
          "groups": "Gamepad",
          "action": "Move",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "d801279f-371e-53c3-8f38-98cf6e964dde",
          "path": "<Mouse>/delta",
          "interactions": "",
          "processors": "InvertVector2(invertX=false),ScaleVector2(x=0.05,y=0.05)",
          "groups": "KeyboardMouse;Keyboard;Keyboard&Mouse",
          "action": "Look",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "0e58d311-dc76-56db-a15a-4fb58aaa801a",
          "path": "<Gamepad>/rightStick",
          "interactions": "",
          "processors": "InvertVector2(invertX=false),ScaleVector2(x=0.75,y=0.75)",
          "groups": "Gamepad",
          "action": "Look",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "8a99619f-3f6e-5627-b44b-fb62301d1292",
          "path": "<Joystick>/{Hatswitch}",
          "interactions": "",
          "processors": "",
          "groups": "Joystick",
          "action": "Look",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "02b25718-6423-50d4-8abe-f031ed7f6a8e",
          "path": "<Keyboard>/e",
          "interactions": "",
          "processors": "",
          "groups": ";Keyboard&Mouse",
          "action": "Interact",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "55d6192b-32bd-5e13-9555-f824bf706059",
          "path": "<Gamepad>/buttonSouth",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Interact",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "2a3e5aae-5fa9-54b4-b35e-0ae2c3f1a37a",
          "path": "<Keyboard>/r",
          "interactions": "",
          "processors": "",
          "groups": ";Keyboard&Mouse",
          "action": "DropItem",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "cd4571d6-8e11-5510-ba58-76c1342c3f17",
          "path": "<Gamepad>/buttonWest",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "DropItem",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "5cde5ae6-2fcd-50a5-8ced-45df201ca9b4",
          "path": "<Keyboard>/c",
          "interactions": "",
          "processors": "",
          "groups": ";Keyboard&Mouse",
          "action": "Crouch",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "dbe10a86-7b58-52ef-ba7c-19472d93169e",
          "path": "<Gamepad>/buttonEast",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Crouch",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "191bd4b2-1da5-5159-8b6e-45b8086e13e1",
          "path": "<Keyboard>/q",
          "interactions": "",
          "processors": "",
          "groups": ";Keyboard&Mouse",
          "action": "Unhide",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "53350215-88ca-5039-a0f9-25554fcf4692",
          "path": "<Gamepad>/buttonNorth",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Unhide",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "5212b813-78ad-5cda-96f9-59df8a83b388",
          "path": "<Joystick>/stick",
          "interactions": "",
          "processors": "",
          "groups": "Joystick",
          "action": "Move",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "56eefcc2-8318-5b02-a72d-dea36cccc53d",
          "path": "<Keyboard>/leftShift",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard;Keyboard&Mouse",
          "action": "Sprint",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "c6472b95-d9e7-59e0-94cc-51d45b716d44",
          "path": "<Gamepad>/leftStickPress",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Sprint",
          "isComposite": false,
          "isPartOfComposite": false
        }
      ]
    },
    {
      "name": "UI",
      "id": "49f7b199-aed7-518b-8ee4-059ea3e22145",
      "actions": [
        {
          "name": "Navigate",
          "type": "PassThrough",
          "id": "66fc8756-6187-5a9c-8f60-4f723b2aa0e4",
          "expectedControlType": "Vector2",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "Submit",
          "type": "Button",
          "id": "6bfab2c4-552c-5375-a829-062f05b3a19b",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "Cancel",
          "type": "Button",
          "id": "9711b50b-6d1c-5bd5-bb4a-07d4620191b9",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "Point",
          "type": "PassThrough",
          "id": "75008885-cd72-56e0-80f3-ab6026286760",
          "expectedControlType": "Vector2",
          "processors": "",
          "interactions": "",
          "initialStateCheck": true
        },
        {
          "name": "Click",
          "type": "PassThrough",
          "id": "3f567e39-7557-57f2-a656-09c1a921f445",
          "expectedControlType": "Button",
          "processors": "",
          "interactions": "",
          "initialStateCheck": true
        },
        {
          "name": "RightClick",
          "type": "PassThrough",
          "id": "aeb9213d-3fb7-50a8-bcd2-ee4eb0318ac5",
          "expectedControlType": "Button",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "MiddleClick",
          "type": "PassThrough",
          "id": "bd0d96a9-a80d-55a2-837f-94bd7d6c617c",
          "expectedControlType": "Button",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "ScrollWheel",
          "type": "PassThrough",
          "id": "997601c3-84d3-5315-8c11-1c1577f4eb6e",
          "expectedControlType": "Vector2",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "TrackedDevicePosition",
          "type": "PassThrough",
          "id": "5a87b324-9c20-5cff-892d-f4e74bc3b2b6",
          "expectedControlType": "Vector3",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "TrackedDeviceOrientation",
          "type": "PassThrough",
          "id": "956d0338-4e94-583c-b117-e6240ff27808",
          "expectedControlType": "Quaternion",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "Menu",
          "type": "Button",
          "id": "574ae93d-1919-5323-a9ec-056630cf2a5a",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        }
      ],
      "bindings": [
        {
          "name": "Keyboard",
          "id": "54811958-df76-5850-8f95-b2fe33da5824",
          "path": "2DVector",
          "interactions": "",
          "processors": "",
          "groups": "",
          "action": "Navigate",
          "isComposite": true,
          "isPartOfComposite": false
        },
        {
          "name": "up",
          "id": "8d1443bf-e6fd-5afa-b63b-53067d68cc6b",
          "path": "<Keyboard>/w",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "up",
          "id": "575a1477-b71e-5a91-9548-85c5566a0837",
          "path": "<Keyboard>/upArrow",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "down",
          "id": "e88f50b3-9fa1-55a3-a947-0aefd04b29af",
          "path": "<Keyboard>/s",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "down",
          "id": "ced35f25-414c-56ea-bafd-ce59971de13e",
          "path": "<Keyboard>/downArrow",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "left",
          "id": "c00075a4-e84e-56a1-a2f9-d046cbb0221e",
          "path": "<Keyboard>/a",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "left",
          "id": "44ec5250-2250-5fd6-be13-428f9883afe3",
          "path": "<Keyboard>/leftArrow",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "right",
          "id": "f966a9ac-d823-5afe-b772-42a5265d1e3c",
          "path": "<Keyboard>/d",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "right",
          "id": "47d7281f-6d5b-58af-9bfa-1bd95337322b",
          "path": "<Keyboard>/rightArrow",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "Gamepad",
          "id": "ddad1a15-e59c-53f2-95c9-ce20f2bdbdd9",
          "path": "2DVector",
          "interactions": "",
          "processors": "",
          "groups": "",
          "action": "Navigate",
          "isComposite": true,
          "isPartOfComposite": false
        },
        {
          "name": "up",
          "id": "100b52c8-6576-5697-928a-b91109878fd1",
          "path": "<Gamepad>/leftStick/up",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "up",
          "id": "80c3a318-3629-5e34-8952-7335b2c007b6",
          "path": "<Gamepad>/rightStick/up",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "down",
          "id": "8a4e187c-3bf4-50a9-a339-80152d4b8827",
          "path": "<Gamepad>/leftStick/down",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "down",
          "id": "accdd5e5-56fd-5676-b886-4c74eea0a3cf",
          "path": "<Gamepad>/rightStick/down",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "left",
          "id": "725183b0-3921-5e06-a4b9-4a1885203d4a",
          "path": "<Gamepad>/leftStick/left",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "left",
          "id": "da847bae-721f-556b-8fe5-35eca43796c9",
          "path": "<Gamepad>/rightStick/left",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "right",
          "id": "3be1521b-534d-55cc-a1fe-3bc725fdb35d",
          "path": "<Gamepad>/leftStick/right",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "right",
          "id": "1cacee05-9261-54fe-a8d2-caae293acf3e",
          "path": "<Gamepad>/rightStick/right",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "",
          "id": "a914d122-c4ac-5642-8f30-072d301c05ce",
          "path": "<Gamepad>/dpad",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "Joystick",
          "id": "b1065a24-f50d-5982-b554-78c6732373c5",
          "path": "2DVector",
          "interactions": "",
          "processors": "",
          "groups": "",
          "action": "Navigate",
          "isComposite": true,
          "isPartOfComposite": false
        },
        {
          "name": "up",
          "id": "3e089105-f796-5d71-962a-1b02f09f28b7",
          "path": "<Joystick>/stick/up",
          "interactions": "",
          "processors": "",
          "groups": "Joystick",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "down",
          "id": "3fce1ddd-850c-5927-92d4-d64d871306ab",
          "path": "<Joystick>/stick/down",
          "interactions": "",
          "processors": "",
          "groups": "Joystick",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "left",
          "id": "0d1a58ca-915c-5518-936a-8686c1a24c0f",
          "path": "<Joystick>/stick/left",
          "interactions": "",
          "processors": "",
          "groups": "Joystick",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "right",
          "id": "d7c0b346-9e9c-517d-a6bc-dfdd8a50d70c",
          "path": "<Joystick>/stick/right",
          "interactions": "",
          "processors": "",
          "groups": "Joystick",
          "action": "Navigate",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "",
          "id": "10cb53da-aa58-5260-b172-db9ecd8e2066",
          "path": "*/{Submit}",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse;Gamepad;Touch;Joystick;XR",
          "action": "Submit",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "c972c088-bb27-57f9-a8ce-470058e82452",
          "path": "*/{Cancel}",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse;Gamepad;Touch;Joystick;XR",
          "action": "Cancel",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "88d2c85e-4a88-507e-8a1f-6dd1617b1b7b",
          "path": "<Mouse>/position",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Point",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "8a6abb62-2d0d-5adf-b638-54b9ed4fbbf5",
          "path": "<VirtualMouse>/position",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Point",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "b753c88a-de4a-546a-8154-28dbfbca273b",
          "path": "<Pen>/position",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Point",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "b422188c-8d7e-5f87-833b-dba543433b4d",
          "path": "<Touchscreen>/touch*/position",
          "interactions": "",
          "processors": "",
          "groups": "Touch",
          "action": "Point",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "c14c6860-5e59-5d3f-affc-8ac4f0ff813f",
          "path": "<Mouse>/leftButton",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Click",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "ad06d06b-3903-50d9-af15-f7071d0280d4",
          "path": "<VirtualMouse>/leftButton",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Click",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "fdbea0e1-335f-5005-b444-2713e970fb95",
          "path": "<Pen>/tip",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Click",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "b560195c-e131-5362-b61d-d5a1c844233f",
          "path": "<Touchscreen>/touch*/press",
          "interactions": "",
          "processors": "",
          "groups": "Touch",
          "action": "Click",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "c2f1f10a-4c21-5bfa-9413-1c5f6223e836",
          "path": "<XRController>/trigger",
          "interactions": "",
          "processors": "",
          "groups": "XR",
          "action": "Click",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "4f04266f-7eb9-515d-b927-7e7825d4b47f",
          "path": "<Mouse>/rightButton",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "RightClick",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "420eb902-b052-5937-a5ab-49cc383bdb1b",
          "path": "<Mouse>/middleButton",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "MiddleClick",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "72f1acda-af3f-503b-bb11-508c24674074",
          "path": "<Mouse>/scroll",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "ScrollWheel",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "243e71f1-6b4c-572d-9c21-8c5dbf40b2ee",
          "path": "<XRController>/devicePosition",
          "interactions": "",
          "processors": "",
          "groups": "XR",
          "action": "TrackedDevicePosition",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "674019e8-c681-536d-bb7e-50cef8162a00",
          "path": "<XRController>/deviceRotation",
          "interactions": "",
          "processors": "",
          "groups": "XR",
          "action": "TrackedDeviceOrientation",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "9e61c2f1-3e63-565f-8885-bb8dbbc6da93",
          "path": "<Keyboard>/escape",
          "interactions": "",
          "processors": "",
          "groups": "Keyboard&Mouse",
          "action": "Menu",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "c53a0df1-f474-585f-8e45-e75a25c66533",
          "path": "<Gamepad>/start",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Menu",
          "isComposite": false,
          "isPartOfComposite": false
        }
      ]
    },
    {
      "name": "Special",
      "id": "862cf21b-0920-50b2-8390-ec64ba9b6ee1",
      "actions": [
        {
          "name": "Any",
          "type": "Value",
          "id": "1a276608-9320-58b8-b2a3-a22c75ab7452",
          "expectedControlType": "Integer",
          "processors": "",
          "interactions": "",
          "initialStateCheck": true
        },
        {
          "name": "Pause",
          "type": "Button",
          "id": "3e152568-1488-53da-ba4f-ef6d19660317",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        }
      ],
      "bindings": [
        {
          "name": "",
          "id": "4fc28dcb-61b3-59bb-aa26-f86178359302",
          "path": "<Keyboard>/anyKey",
          "interactions": "",
          "processors": "",
          "groups": ";Keyboard&Mouse",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "59662363-7a54-5a67-b860-ffd72c70d46c",
          "path": "<Mouse>/leftButton",
          "interactions": "",
          "processors": "",
          "groups": ";Keyboard&Mouse",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "f730f0ec-c816-5845-aaaa-1f73b970b92d",
          "path": "<Mouse>/rightButton",
          "interactions": "",
          "processors": "",
          "groups": ";Keyboard&Mouse",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "a8cab9af-6f05-56e3-857f-07322a1bd251",
          "path": "<Gamepad>/buttonEast",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "afccf860-27ed-5768-a745-536bd625a54e",
          "path": "<Gamepad>/buttonNorth",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "2a7e501d-84f7-59ee-829c-e08861afecd4",
          "path": "<Gamepad>/buttonSouth",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "7ad1f78a-456c-5925-acaa-adfc6e1b8d26",
          "path": "<Gamepad>/buttonWest",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "b3c4f4a1-ef30-5a60-919b-78190b518967",
          "path": "<Gamepad>/dpad/down",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "bb6b1398-d2d1-5788-bd40-d501389728f2",
          "path": "<Gamepad>/dpad/left",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "97a280ef-ff85-58e5-a0f8-8249e2525d3e",
          "path": "<Gamepad>/dpad/right",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "052008e8-eccb-5284-97d7-e986f4af48b0",
          "path": "<Gamepad>/dpad/up",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "ac617492-d88d-5629-b42c-0d35c17f8dfb",
          "path": "<Gamepad>/leftShoulder",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "6352dbca-f1d6-5266-ad95-da9d5f24b4aa",
          "path": "<Gamepad>/leftStickPress",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "bf538b58-0b37-55d6-aea6-74e0134bf29f",
          "path": "<Gamepad>/leftTrigger",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "3d60d952-6e6f-57f9-a8d6-b0f9ce1d03b9",
          "path": "<Gamepad>/rightShoulder",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "d89ee523-02a8-5e21-bfb5-189891ef3b8a",
          "path": "<Gamepad>/rightStickPress",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "4230a0d3-4a3c-5e3f-9d07-2c0e6be9584a",
          "path": "<Gamepad>/rightTrigger",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "4eb98c43-052d-5423-84f6-81da286bb7a6",
          "path": "<Gamepad>/select",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "a19dcb14-d5e0-5436-9470-b79fb64b274a",
          "path": "<Gamepad>/start",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "ba0ca7d1-456a-5eff-89c9-20369db4513b",
          "path": "<DualShockGamepad>/touchpadButton",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "29f0e045-ffc2-5ab3-b26e-c676a16ea14e",
          "path": "<DualSenseGamepadHID>/systemButton",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "c6f92521-726a-5b3b-b41f-5142b9079d79",
          "path": "<DualSenseGamepadHID>/micButton",
          "interactions": "",
          "processors": "",
          "groups": ";Gamepad",
          "action": "Any",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "c945d8e5-a8bc-5bdc-a718-431c5125ae0e",
          "path": "<Keyboard>/escape",
          "interactions": "",
          "processors": "",
          "groups": ";Keyboard;Keyboard&Mouse",
          "action": "Pause",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "a970b089-d0ed-59a6-af10-8da980a5457b",
          "path": "<Gamepad>/start",
          "interactions": "",
          "processors": "",
          "groups": "Gamepad",
          "action": "Pause",
          "isComposite": false,
          "isPartOfComposite": false
        }
      ]
    }
  ],
  "controlSchemes": [
    {
      "name": "Keyboard&Mouse",
      "bindingGroup": "Keyboard&Mouse",
      "devices": [
        {
          "devicePath": "<Keyboard>",
          "isOptional": false
        },
        {
          "devicePath": "<Mouse>",
          "isOptional": false
        }
      ]
    },
    {
      "name": "Gamepad",
      "bindingGroup": "Gamepad",
      "devices": [
        {
          "devicePath": "<Gamepad>",
          "isOptional": false
        }
      ]
    },
    {
      "name": "Touch",
      "bindingGroup": "Touch",
      "devices": [
        {
          "devicePath": "<Touchscreen>",
          "isOptional": false
        }
      ]
    },
    {
      "name": "Joystick",
      "bindingGroup": "Joystick",
      "devices": [
        {
          "devicePath": "<Joystick>",
          "isOptional": false
        }
      ]
    },
    {
      "name": "XR",
      "bindingGroup": "XR",
      "devices": [
        {
          "devicePath": "<XRController>",
          "isOptional": false
        }
      ]
    }
  ]
})json";

}  // namespace Quorvane::Input
