return { order = {} }
