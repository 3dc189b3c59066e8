-- Custom games: a pop-up whose three pages list the rooms, create one, and show the one that the player is in.
local arenas = require "prefabs.match.arenas.list"
local screen = require "prefabs.menus.screen"
local w = require "prefabs.widgets"
local words = require "text.match"

local rooms = {}

local function tell(handler) return { { call = handler, on = ref "Room browser" } } end

local function cell(name, x, width, o)
  o.name, o.anchor, o.at, o.size = name, "left", { x, 2 }, { width, 48 }
  o.align, o.min_font = o.align or "left", 13
  return w.label(o)
end

local room_row = w.card {
  name = "Room", size = { 1020, 92 },
  components = { {
    "RoomItem", openStatus = words.open, closedStatus = words.closed, statusText = ref "Status", nameText = ref "Name",
    mapText = ref "Map", playerNumberText = ref "Players", joinBTN = ref "Join",
  } },
  cell("Name", 24, 290, { font = 30 }), cell("Map", 326, 210, { font = 26, colour = "gold" }),
  w.icon { icon = "people", size = 38, anchor = "left", at = { 546, 2 } }, cell("Players", 592, 76, {}),
  cell("Status", 676, 130, { font = 24, colour = "faint", align = "centre" }),
  w.button {
    name = "Join", text = words.join, anchor = "right", at = { -10, 1 }, size = { 190, 72 },
    on_press = { { call = "Join", on = ref "Room" } },
  },
}

local function list()
  return w.panel {
    name = "onemenu", active = false, title = words.custom_games, size = { 1140, 600 },
    w.well {
      anchor = "top", at = { 0, -62 }, size = { 1076, 404 },
      w.scroll_list { content_name = "Rooms", margin = 4, spacing = 8 },
      w.label { name = "No rooms", text = words.no_rooms, font = 30, bold = false, colour = "faint", margin = 40 },
    },
    w.button {
      name = "New room", text = words.new_room, icon = "plus", anchor = "bottom", at = { 0, 32 }, size = { 420, 88 },
      sound = false, on_press = screen.go "SelectTwoMenu",
    },
    screen.cross(screen.go "BackCustomGames"),
  }
end

-- A box with an arrow at either end. `fields` are those of its SelectorUI.
local function selector(name, at, size, fields, contents)
  local function arrow(handler, side)
    return w.icon_button {
      name = handler, icon = side, anchor = side, on_press = { { call = handler, on = ref(name) } },
    }
  end
  fields[1], fields.prev, fields.next = "SelectorUI", ref "Prev", ref "Next"
  return w.box {
    name = name, at = at, size = size, components = { fields }, contents, arrow("Prev", "left"), arrow("Next", "right"),
  }
end

local function form()
  local maps, sizes = {}, {}
  for number, arena in ipairs(arenas) do maps[number] = { icon = arena.postcard } end
  -- It goes round, and opens on the usual size.
  for number, places in ipairs { 4, 5, 6, 7, 8, 2, 3 } do sizes[number] = { value = places } end
  return w.panel {
    name = "twomenu", active = false, title = words.new_room, size = { 1140, 540 },
    selector("Map choice", { -214, 66 }, { 630, 250 }, { items = maps, loop = true, preview = ref "Postcard" },
      w.image { name = "Postcard", picture = arenas[1].postcard, size = { 450, 250 } }),
    w.label { name = "Map name", font = 36, colour = "gold", at = { -214, -90 }, size = { 450, 50 } },
    w.label { text = words.places, font = 30, at = { 340, 168 }, size = { 340, 44 } },
    selector("Size choice", { 340, 100 }, { 340, 76 }, { items = sizes, loop = true, valueText = ref "Places" },
      w.well { size = { 168, 72 }, w.label { name = "Places", font = 44 } }),
    w.toggle { name = "Allow bots", text = words.bots, font = 30, on = true, at = { 340, 4 } },
    w.label {
      text = words.needs_full_room, font = 21, bold = false, colour = "faint", wrap = true, align = "left",
      at = { 340, -72 }, size = { 340, 76 },
    },
    w.button {
      name = "Create", text = words.create, icon = "tick", anchor = "bottom", at = { 0, 32 }, size = { 420, 88 },
      on_press = tell "Create",
    },
    screen.cross(screen.go "BackTwoMenu"),
  }
end

local player_row = w.card {
  name = "Member", size = { 440, 76 },
  components = { {
    "CustomGamePlayerItem", ownerColor = w.colours.accent, hostIndicator = ref "Host", playerNameText = ref "Name",
    kickBTN = ref "Kick",
  } },
  w.icon { name = "Host", icon = "star", size = 40, anchor = "left", at = { 14, 2 } }, cell("Name", 64, 290, {}),
  w.icon_button {
    name = "Kick", icon = "exit", tone = "danger", anchor = "right", at = { -4, 0 }, size = 72,
    on_press = { { call = "Kick", on = ref "Member" } },
  },
}

local function chat()
  return {
    w.well {
      name = "Chat", anchor = "top_right", at = { -32, -108 }, size = { 616, 388 },
      w.scroll_list {
        name = "Chat lines", margin = 4, padding = 10,
        w.label {
          name = "Transcript", font = 24, min_font = 24, bold = false, wrap = true, fit = true, align = "left",
          vertical_align = "top", size = { 568, 0 },
        },
      },
      w.label { name = "Chat waiting", text = words.connecting, colour = "faint", margin = 40 },
    },
    w.field {
      name = "Chat field", placeholder = words.say, font = 26, max_length = 100, keys = "Return",
      anchor = "bottom_right", at = { -124, 32 }, size = { 524, 80 }, on_submit = { { call = "Focus" } },
    },
    w.icon_button {
      name = "Send", icon = "send", tone = "accent", anchor = "bottom_right", at = { -32, 32 }, size = 80,
      on_press = tell "SendChatMessage",
    },
  }
end

local function room()
  local function fact(name, heading, x, width)
    return w.box {
      name = name, anchor = "top_right", at = { x, -58 }, size = { width, 44 },
      w.label { text = heading, font = 22, colour = "faint", align = "right", anchor = "left", size = { 84, 40 } },
      cell("Value", 92, width - 92, { font = 26, colour = "gold" }),
    }
  end
  local function action(o, x)
    o.anchor, o.at, o.size, o.font = "bottom_left", { x, 32 }, { 234, 80 }, 28
    return w.button(o)
  end
  return w.panel {
    name = "tremenu", active = false, title = words.room, size = { 1180, 624 },
    w.label { name = "Head count", align = "left", anchor = "top_left", at = { 40, -58 }, size = { 460, 44 } },
    w.well {
      anchor = "top_left", at = { 32, -108 }, size = { 480, 388 },
      w.scroll_list { content_name = "Members", margin = 4, padding = 10, spacing = 6 },
    },
    fact("Room map", words.map, -340, 310), fact("Room places", words.places, -196, 130),
    fact("Room bots", words.bots, -32, 150), chat(),
    action({ name = "Leave room", text = words.leave, tone = "danger", keys = "Escape", on_press = tell "Leave" }, 32),
    action({ name = "Start match", text = words.start, icon = "play", on_press = tell "StartGame" }, 278),
  }
end

function rooms.popup()
  return screen.collapsed {
    name = "ScrollselectCustomGames", screen.shade(), w.box { at = { 0, -16 }, list(), form(), room() },
  }
end

--- The object that works those pages.
function rooms.browser()
  return { name = "Room browser", components = {
    {
      "LobbyBrowserUI", roomItemHandler = ref "onemenu/Rooms", roomItem = room_row, noRoomsNotice = ref "No rooms",
      mapNameText = ref "Map name", mapSelector = ref "Map choice", playerNumberSelector = ref "Size choice",
      enableBotsOption = ref "Allow bots", playerItemHandler = ref "Members", playerItem = player_row,
      chosenMapText = ref "Room map/Value", chosenPlayerNumberText = ref "Room places/Value",
      enableBotsText = ref "Room bots/Value", currentNumberOfPlayersInRoomText = ref "Head count",
      startBTN = ref "Start match", chatSystem = ref "Room browser",
      kickedMessage = words.kicked, lostMessage = words.lost,
      onEnter = screen.go "SelectTreMenu", onExit = screen.go "BackTreMenu",
    },
    {
      "ChatSystem", messageDisplay = ref "Transcript", transcriptView = ref "Chat lines", input = ref "Chat field",
      sendButton = ref "tremenu/Send", loadingIndicator = ref "Chat waiting", receivedSound = "arena/chat",
      ourColor = w.colours.accent, ourChatColor = "#dff6ff",
      othersColor = w.colours.gold, othersChatColor = w.colours.text,
      positiveNotifColor = w.colours.good, negativeNotifColor = w.colours.bad,
    },
  } }
end

return rooms
