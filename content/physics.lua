-- Gravity, and which layers meet. Colliders and triggers touch only where a pair is listed, in either order.
return {
  gravity = 39.2,
  layers = {
    Default = { "Default", "Ground", "Hero", "Enemy" },
    Ground = {},
    Hero = { "Ground" },
    Enemy = { "Ground" },
    HeroShot = { "Ground", "Enemy", "Prop" },
    EnemyShot = { "Ground", "Hero" },
    Missile = { "Ground", "Hero", "HeroShot" }, -- enemy shots that can be shot down
    Prop = { "Ground" },                        -- can be shot, and walked past
    Blast = { "Hero", "Enemy", "Prop" },        -- hurts both sides
    Barrier = { "Hero" },
    Zone = { "Hero" },                          -- triggers and pick-ups
    Cue = { "Hero", "Passenger" },              -- what starts a mission's events
    Switch = { "Weight" },                      -- plates that are worked by standing on them
    Passenger = {},
    Weight = { "Ground" },
    Marker = { "Enemy" },                       -- stop and landing marks
    Debris = { "Ground" },
    Wheel = { "Ground" },
    Stage = { "Stage" },                        -- a story's set, which a mission's things pass through
    Shield = { "EnemyShot", "Missile" },
    Fighter = { "Ground" },                     -- in the arenas; they run through each other
    ArenaZone = { "Fighter" },                  -- pick-ups, jump pads and portals
  },
}
