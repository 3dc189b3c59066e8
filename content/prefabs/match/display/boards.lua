-- The ranking in the corner, and the full scoreboard.
local w = require "prefabs.widgets"
local words = require "text.match"

local boards = {}

local places = 4

--- The widget, and its rows for the display.
function boards.leaderboard()
  local rows, items = {}, {}
  for place = 1, places do
    local y = 24 - place * 30
    local function cell(name, anchor, x, width, align, text, colour)
      return w.label {
        name = name, text = text, colour = colour, font = 21, min_font = 10, align = align,
        anchor = anchor, at = { x, y }, size = { width, 30 },
      }
    end
    local name = cell("Name", "top_left", 38, 166, "left")
    local score = cell("Score", "top_right", -14, 40, "right", "", "gold")
    rows[place] = { cell("Place", "top_left", 10, 22, "centre", place, "faint"), name, score }
    items[place] = { playerName = ref(name), score = ref(score) }
  end
  local plate = w.plate {
    name = "Leaderboard", anchor = "top_left", at = { 16, -16 }, size = { 262, places * 30 + 12 }, rows,
  }
  return plate, items
end

-- The four columns of a line of the scoreboard.
local function columns(texts, font, colour)
  local function figure(name, x, text, own_colour)
    return w.label {
      name = name, text = text, font = font, colour = colour or own_colour, anchor = "right", at = { x, 0 },
      size = { 120, 38 },
    }
  end
  return {
    w.label {
      name = "Name", text = texts[1], font = font, min_font = 14, colour = colour, align = "left",
      anchor = "left", at = { 20, 0 }, size = { 310, 38 },
    },
    figure("Kills", -258, texts[2]), figure("Deaths", -134, texts[3]), figure("Score", -10, texts[4], "gold"),
  }
end

boards.row = w.well {
  name = "Standing", size = { 720, 42 }, columns({}, 26),
  components = { {
    "ScoreboardItem", others = w.colours.text, you = w.colours.accent,
    nameText = ref "Name", killsText = ref "Kills", deathsText = ref "Deaths", scoreText = ref "Score",
  } },
}

--- It grows with its rows, which go into "Standings".
function boards.scoreboard()
  return w.column {
    name = "Scoreboard", active = false, at = { 0, -24 }, spacing = 0, padding = 26, components = { w.frame("panel") },
    w.box {
      name = "Heads", size = { 720, 38 },
      columns({ words.fighter, words.kills, words.deaths, words.score }, 21, "faint"),
    },
    w.column { name = "Standings", spacing = 3 },
  }
end

return boards
