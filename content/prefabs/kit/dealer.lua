-- Variety without chance: the same seed always deals the same numbers and cards.
return function(seed)
  local state = seed * 7919 + 104729
  local dealer = {}

  function dealer.between(low, high)
    state = (state * 1103515245 + 12345) % 2147483648
    return low + (high - low) * (state // 256) / 8388608
  end

  function dealer.toss()
    return dealer.between(0, 1) < 0.5
  end

  --- A function that goes through all of `cards` before it shuffles them again, passing over a repeat of the last.
  function dealer.deck(cards)
    local left, last = {}, nil
    return function()
      for _ = 1, #cards do
        if #left == 0 then left = { table.unpack(cards) } end
        local card = table.remove(left, math.floor(dealer.between(1, #left + 1)))
        if card ~= last then
          last = card
          break
        end
      end
      return last
    end
  end

  return dealer
end
