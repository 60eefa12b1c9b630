-- The shared motion script of fighters whose motion heads are data tables: the table names the first
-- header and, for every header, the header that follows it and after how many frames.
script = {}

function script.subfunc_CreateMotheadFromTable_(self, data)
    self.first = data.first
    for name, entry in pairs(data.headers) do
        self["hdrOnTick_" .. name] = function()
            if GetFrame() >= entry.after then
                Shift(entry.next)
            end
        end
    end
end

function script.hdrOnTick___common_script__()
    SetInitShift(script.first)
end
