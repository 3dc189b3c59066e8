-- The bands of the drawing order, from back to front. Add a little to sort within a band.
return {
  sky = -1000,
  backdrop = -900,
  scenery = -400,
  structures = -300,
  ground = -200,
  props = -100,
  vehicles = 0,
  enemies = 100,
  pickups = 150,
  hero = 200,
  shots = 300,
  effects = 400,
  foreground = 500,
  bars = 600,
  story = 1000,
}
